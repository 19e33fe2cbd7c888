/*
 * Measures the time away from a stored timestamp, turns it into gold and offers that in the
 * collect window. CheckOffMoeny works out the reward, OnCollectOffline pays it, and OnSaveLastTime
 * restarts the count while keeping what is still unpaid as owed. Update counts the seconds played
 * since the last save, so that they can be taken off the absence.
 */
#include "economy/offline/OfflineMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/level/CollectWindow.h"
#include "economy/offline/RefOffline.h"
#include "engine/core/Time.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* LAST_SAVE_TIME = "Last_Save_Time";
constexpr const char* PLAYED_SINCE_SAVE = "Played_Since_Save";
constexpr const char* OFFLINE_OWED = "OFFLINE_OWED";
constexpr float TO_HOUR = 60.0f;
constexpr float OFFLINE_MAX_MUL = 0.00125f;
constexpr float SECONDS_PER_HOUR = 3600.0f;
constexpr float MIN_HOURS = 120.0f / SECONDS_PER_HOUR;
constexpr int LAST_BRACKET = 8; // It also pays for all the time beyond its own hour.
constexpr double MIN_REWARD = 200.0;

/// What the whole hour that begins so many hours away pays. Nothing where the table has no row.
BigNumber GetOfflineMoney(const BigNumber& base, int hour) {
    const RefOffline* row = hour < std::ssize(RefOffline::Rows()) ? RefOffline::GetRef(hour) : nullptr;
    return row && row->Multiple > 0 ? base * row->Multiple : BigNumber();
}

// Pays the begun hour in proportion and the whole hours before it in full: 2.5 hours give half of
// row 2 plus rows 1 and 0. Callers pass a positive time.
BigNumber RewardFor(float hours) {
    // The two factors come to 0.075 of GetTotatlMinEarn, which each row's Multiple then scales.
    const BigNumber base = WorldMgr::Instance().GetTotatlMinEarn() * (TO_HOUR * OFFLINE_MAX_MUL);
    const int top = static_cast<int>(std::min<float>(hours, LAST_BRACKET));
    const BigNumber topHour = GetOfflineMoney(base, top);
    BigNumber total = topHour * (hours - static_cast<float>(top));
    if (hours > LAST_BRACKET)
        total.Add(topHour);
    for (int hour = top - 1; hour >= 0; --hour)
        total.Add(GetOfflineMoney(base, hour));
    return total.IsBiggerAndNotEquals(MIN_REWARD) ? total : MIN_REWARD;
}

} // namespace

void OfflineMgr::Init() {
    const auto stored = ParseNumber<std::int64_t>(LocalSave::GetString(LAST_SAVE_TIME));
    // A missing, unreadable or negative timestamp counts as now, so it yields no absence to pay
    // for.
    SetLastSaveTime(stored && *stored >= 0 ? *stored : TimeMgr::Instance().GetTimeStamp());
    playedSinceSave_ = std::max(LocalSave::GetFloat(PLAYED_SINCE_SAVE), 0.0f);
    owedMoney_ = BigNumber(OFFLINE_OWED, 0.0);
    // A reward left uncollected in an earlier session is offered again, even after an absence too
    // short to earn more.
    totalMoney_ = owedMoney_;
    Send::RegisterMsg<SendType::SaveLastTime>({this, &OfflineMgr::OnSaveLastTime});
    Send::RegisterMsg<SendType::CheckOffline>({this, &OfflineMgr::CheckOffMoeny});
    Send::RegisterMsg<SendType::CollectOffline>({this, &OfflineMgr::OnCollectOffline});
}

void OfflineMgr::Update() {
    if (Time::Frame() % Time::STEPS_PER_SECOND == 0)
        SetPlayedSinceSave(playedSinceSave_ + 1.0f);
}

void OfflineMgr::CheckOffMoeny() {
    const auto sinceSave = static_cast<float>(TimeMgr::Instance().GetTimeStamp() - lastSaveTime_);
    // With 3600 seconds since the save and 600 of them played, 3000 seconds or about 0.83 hours
    // remain. A clock set back makes this negative, which fails the two-minute minimum below and
    // leaves the reward as it was.
    const float hours = (sinceSave - playedSinceSave_) / SECONDS_PER_HOUR;
    // A waiting reward outlasts any absence: the ad that triples it is one.
    if (hours > MIN_HOURS)
        totalMoney_ = owedMoney_.Number() > 0.0 ? RewardFor(hours).Add(owedMoney_) : RewardFor(hours);
    if (totalMoney_.Number() <= 0.0)
        return;
    CollectWindow::Instance().SetData(CollectType::Offline, totalMoney_);
    WindowMgr::Instance().OpenWindow<CollectWindow>();
}

void OfflineMgr::OnSaveLastTime() {
    // The time already turned into totalMoney_ must be kept as owed before the clock restarts, or
    // it would be lost. CheckOffMoeny adds to this amount and not to totalMoney_, so repeated
    // checks do not stack.
    owedMoney_ = totalMoney_;
    SetLastSaveTime(TimeMgr::Instance().GetTimeStamp());
    SetPlayedSinceSave(0.0f);
}

void OfflineMgr::OnCollectOffline(int multiplier) {
    ParticleMgr::Instance().CreateParticle(ParticleType::collect, Vec3(0.0f));
    // The total is emptied before OnSaveLastTime copies it into owedMoney_; otherwise the paid
    // reward would be owed again.
    CurrencyMgr::Instance().AddGold(std::exchange(totalMoney_, {}) * multiplier, GoldType::Gold);
    OnSaveLastTime();
}

void OfflineMgr::SetLastSaveTime(std::int64_t seconds) {
    lastSaveTime_ = seconds;
    LocalSave::SetString(LAST_SAVE_TIME, std::to_string(seconds));
}

void OfflineMgr::SetPlayedSinceSave(float seconds) {
    playedSinceSave_ = seconds;
    LocalSave::SetFloat(PLAYED_SINCE_SAVE, seconds);
}

} // namespace lapfield
