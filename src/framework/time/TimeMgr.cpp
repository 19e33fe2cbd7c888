/*
 * Keeps the stamps that tell how long the player was away and when the day last changed. Init
 * restores them from LocalSave, and StartBattle runs the day check and announces the time away.
 * Update then keeps stamping the last second of play, while losing and regaining focus begin and
 * end an absence. Init must come first, since the other steps work on what it restored.
 */
#include "framework/time/TimeMgr.h"

#include "engine/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr std::string_view OPEN_TIME_KEY = "OpenTimeKey";
constexpr std::string_view QUIT_GAME_RECORD = "QUIT_GAME_RECORD";
constexpr std::string_view LAST_PLAYED_TIME = "LAST_PLAYED_TIME"; // Empty while the app is left or quit.
constexpr std::string_view LAST_DATE_TIME = "LAST_DATE_TIME";
constexpr std::string_view FIRST_LOGIN_TIME = "FIRST_LOGIN_TIME";
constexpr std::string_view LAST_LOGIN_DAY = "LAST_LOGIN_DAY";

constexpr std::int64_t CHECK_INTERVAL_MILLIS = 60'000;
constexpr int SECONDS_PER_DAY = 86'400;

std::int64_t NowMillis() {
    return Engine::Get().GetDevice().clock.NowMillis();
}

std::optional<std::int64_t> ParseTimeStamp(std::string_view text) {
    const std::optional<std::int64_t> seconds = ParseNumber<std::int64_t>(text);
    // An empty optional compares below every number, so this one test refuses both unreadable text
    // and negative values.
    return seconds >= 0 ? seconds : std::nullopt;
}

/// Nothing for a missing key, and for a text that does not read back, which is logged.
template <class T>
std::optional<T> ReadStored(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
    const std::string text = LocalSave::GetString(key);
    const std::optional<T> value = parse(text);
    if (!value && !text.empty())
        Log::Error("The stored {} is no time or date: \"{}\"", key, Log::Cut(text));
    return value;
}

} // namespace

void TimeMgr::Init() {
    StartCheckTimer();
    openTime_ = GetTimeStamp();
    LocalSave::SetString(OPEN_TIME_KEY, std::to_string(openTime_));

    // At the very first start neither stamp exists, so both fall back to the opening time and the
    // time away is 0. After a kill with a quit record of 400, a last played second of 1000 and a
    // start at 1600, it is 600.
    quitRecord_ = ReadStored(QUIT_GAME_RECORD, ParseTimeStamp).value_or(openTime_);
    // A game that was killed never recorded its leaving: it has been away since its last second of play.
    quitTime_ = openTime_ - ReadStored(LAST_PLAYED_TIME, ParseTimeStamp).value_or(quitRecord_);
    // Has to follow the read above, because it overwrites that stamp with the present.
    StorePlayedTime();

    lastDateTime_ = StoredDateOrYesterday(LAST_DATE_TIME);
    firstLoginTime_ = ReadStored(FIRST_LOGIN_TIME, LocalDate::FromText).value_or(Today());
    LocalSave::SetString(FIRST_LOGIN_TIME, firstLoginTime_.ToText());
    lastLoginDay_ = LocalSave::GetInt(LAST_LOGIN_DAY, -1);
    // Needs both the first login date and the last reported day, so it comes after they are
    // restored.
    InitDay();

    Send::RegisterMsg<SendType::FocusOut>({this, &TimeMgr::OnFocusOut});
    Send::RegisterMsg<SendType::FocusOn>({this, &TimeMgr::OnFocusOn});
}

void TimeMgr::StartBattle() {
    CheckDayInterval();
    Send::SendMsg<SendType::CheckOffline>(quitTime_);
    isFocusOut_ = false;
}

void TimeMgr::Update() {
    // While the app is left the stamp must stay empty, or the next start would measure the absence
    // from it instead of from the quit record.
    if (Time::Frame() % Time::STEPS_PER_SECOND == 0 && !isFocusOut_)
        StorePlayedTime();
}

std::int64_t TimeMgr::GetTimeStamp(bool inSeconds) const {
    // Adding half a second rounds to the nearest: 1499 ms gives 1 and 1500 ms gives 2.
    return inSeconds ? (NowMillis() + 500) / 1000 : NowMillis();
}

LocalDate TimeMgr::Today() {
    // Cut, not rounded, or the date would change half a second before midnight.
    return LocalDate::At(NowMillis() / 1000);
}

LocalDate TimeMgr::StoredDateOrYesterday(std::string_view key) {
    return ReadStored(key, LocalDate::FromText).value_or(LocalDate{Today().days - 1});
}

std::string TimeMgr::GetNexDayInterval() const {
    const int secondsLeft = SECONDS_PER_DAY - LocalDate::SecondOfDay(NowMillis() / 1000);
    return ToolMgr::Format3LengthTime(static_cast<float>(secondsLeft));
}

void TimeMgr::StartCheckTimer() {
    // The timer ticks on a thread of its own, which must not touch the game.
    const std::function<void()> check = [self = Handle<TimeMgr>(this)] {
        // The check runs some time after it was posted, so the handle is tested here and not when
        // the timer ticks.
        if (self)
            self->CheckDayInterval();
    };
    checkTimer_ = Engine::Get().GetDevice().clock.Repeat(
        CHECK_INTERVAL_MILLIS, [inbox = Engine::Get().GetInbox(), check] { inbox->Post(check); });
}

void TimeMgr::StorePlayedTime() const {
    LocalSave::SetString(LAST_PLAYED_TIME, std::to_string(GetTimeStamp()));
}

// Reports a login day at most once, even across restarts, because the highest one is stored. The
// first start is day 0, which passes the initial -1. If the clock goes back from day 5 to day 3,
// logInDay_ becomes 3 but nothing is reported until day 6.
void TimeMgr::InitDay() {
    logInDay_ = Today().days - firstLoginTime_.days;
    if (lastLoginDay_ >= logInDay_)
        return;
    lastLoginDay_ = logInDay_;
    LocalSave::SetInt(LAST_LOGIN_DAY, lastLoginDay_);
    GameAnalytics::Instance().LogLabelToBoth("Init", fmt::format("INIT{}", logInDay_));
    Send::SendMsg<SendType::CheckLogEvent>();
}

void TimeMgr::CheckDayInterval() {
    const LocalDate today = Today();
    // A clock that was set back also ends here, so it brings no second reset for a day already
    // done.
    if (today.days <= lastDateTime_.days) {
        Send::SendMsg<SendType::SkipDaily>();
        return;
    }
    Send::SendMsg<SendType::RefreshDaily>();
    // Stored only after the message went out: a run that ends in between leaves the reset due
    // again. Several missed days bring a single reset.
    lastDateTime_ = today;
    LocalSave::SetString(LAST_DATE_TIME, today.ToText());
}

void TimeMgr::OnFocusOut() {
    quitRecord_ = GetTimeStamp();
    LocalSave::SetString(QUIT_GAME_RECORD, std::to_string(quitRecord_));
    LocalSave::SetString(LAST_PLAYED_TIME, "");
    isFocusOut_ = true;
}

void TimeMgr::OnFocusOn() {
    // Without a preceding FocusOut there is no absence to measure, and quitRecord_ would be an old
    // one.
    if (!std::exchange(isFocusOut_, false))
        return;
    quitTime_ = GetTimeStamp() - quitRecord_;
    StorePlayedTime();
    // The app may return on a later day. Only the login day is renewed here; the daily reset waits
    // for the next check.
    InitDay();
    Send::SendMsg<SendType::RefreshOfflineTime>(quitTime_);
}

} // namespace lapfield
