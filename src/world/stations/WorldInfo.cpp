/*
 * Runs one world's life: whether it is locked, for sale, open or in use, and, once open, how
 * passengers appear and cars set off. The unlock flag and the tip flag are saved; the state is
 * derived from the flag, the world on screen and the player's grade whenever SetState runs.
 * StartBattle prepares the first passengers, and Update then steps an open world. Creating
 * passengers and driving cars is left to the listeners of the messages sent here.
 */
#include "world/stations/WorldInfo.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/level/GradeMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "world/cars/CarMgr.h"
#include "world/earnings/EarnMgr.h"
#include "world/input/PlayerMgr.h"
#include "world/passengers/HumanMgr.h"
#include "world/stations/WaitingInfo.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

// Each name is both a language key and part of a sprite name, so changing one affects the text and
// the flag.
constexpr PerWorld<const char*> NAMES{"America",   "France",  "England", "Canada",
                                      "Australia", "Germany", "China",   "Barbados"};
constexpr const char* SAVE_TIP_KEY = "Station_Tip";
constexpr const char* UNLOCK_KEY = "UnlockStationId";
constexpr const char* UNKNOWN = "???";

constexpr double BASE_COST = 10000.0;
constexpr double COST_MUL = 1000.0;
constexpr float TOTAL_CREATE_HUMAN_TIME = 15.0f;
constexpr float MIN_CREATE_HUMAN_TIME = 0.8f;
constexpr int MIN_INIT_HUMANS = 4;

float SpeedAttribute(int worldID) {
    return BottomDataMgr::Instance().GetDatas(worldID).speedData->GetAttribute();
}

} // namespace

WorldInfo::WorldInfo(int stationID)
    : worldID_(stationID), stationName_(NAMES[stationID]),
      isTip_(LocalSave::GetBool(SAVE_TIP_KEY + std::to_string(stationID), true)),
      isUnlcok_(LocalSave::GetBool(UNLOCK_KEY + std::to_string(stationID), false)) {
    // The first world is free: it is opened and saved the first time it is found closed.
    if (worldID_ == 0 && !isUnlcok_)
        SetIsUnlcok(true);
    SetState();
}

void WorldInfo::StartBattle() {
    creatorHuamnTime_ = GetCreateTime();
    InitHuman();
    SetState();
}

void WorldInfo::Update() {
    if (!IsOpen())
        return;
    UpdateCreatorHuman();
    UpdateCheckeCreator();
}

// The saved unlock is tested before the grade, so an open world never goes back to Lock or
// CanUnlock.
void WorldInfo::SetState() {
    if (isUnlcok_) {
        state_ = worldID_ == WorldMgr::Instance().WorldID() ? StationState::InUse : StationState::Unlock;
    } else if (GradeMgr::Instance().CurGrade() < GetUnlockLevel()) {
        state_ = StationState::Lock;
    } else {
        state_ = StationState::CanUnlock;
        // Sent each time the state is worked out while the world is for sale, until SetIsTip turns
        // it off.
        if (isTip_)
            Send::SendMsg<SendType::SetStationTip>(true, worldID_);
    }
}

void WorldInfo::SetIsTip(bool isTip) {
    isTip_ = isTip;
    LocalSave::SetBool(SAVE_TIP_KEY + std::to_string(worldID_), isTip);
}

int WorldInfo::GetUnlockLevel() const {
    return WorldMgr::WORLD_LEVEL * worldID_;
}

// World 1 costs 10,000 and world 2 costs 10,000,000, each a thousand times the one before.
BigNumber WorldInfo::GetCost() const {
    return BASE_COST * ToolMgr::Pow(COST_MUL, worldID_ - 1);
}

bool WorldInfo::CanUnlock() const {
    // The state is tested too, so gold alone cannot buy a world above the player's grade.
    return state_ == StationState::CanUnlock && CurrencyMgr::Instance().CurrentGold() >= GetCost();
}

void WorldInfo::TryUnlcock() {
    if (!CanUnlock())
        return;
    CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
    Unlock();
    // Unlock does not set state_ itself, so this travels only if SetState has run by now, in
    // answer to its message.
    TryChoose();
}

void WorldInfo::TryChoose() const {
    if (state_ != StationState::Unlock)
        return;
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    SettingsMgr::Instance().PlayVibrate(HapticType::LightImpact);
    Send::SendMsg<SendType::ChooseStation>(worldID_);
}

// With a multiplier of 0.5, world 0 gives 1 and world 4 gives 3.
float WorldInfo::GetWorldCostMul() const {
    return 1.0f + JsonMgr::Instance().CurJsonInfo().world_cost_multiplier * static_cast<float>(worldID_);
}

BigNumber WorldInfo::GetWorldEarn() const {
    const float laps = CarMgr::Instance().GetMinuteEarnTimes(worldID_);
    // At 12 laps a minute and a VIP chance of 0.25 the factor is 12 x 1.25 = 15, as if a VIP paid
    // double.
    const float factor = laps * (HumanMgr::Instance().GetVipProb(worldID_) + 1.0f);
    return EarnMgr::Instance().GetTimesEarn(worldID_) * factor;
}

// If a circle takes 30 seconds at speed 1, speed 1.5 gives 60 / (30 / 1.5) = 3 laps for one car,
// and 4 cars give 12. A car counts for at least one lap, and the cast drops any fraction.
std::int64_t WorldInfo::GetCarMinCount() const {
    const double lapsOfOneCar = 60.0 / (CarInfo::ONE_CIRCLE_TIME / SpeedAttribute(worldID_));
    return static_cast<std::int64_t>(std::max(lapsOfOneCar, 1.0) * CarMgr::Instance().GetMaxCarCount(worldID_));
}

std::string WorldInfo::GetWorldName() const {
    return state_ == StationState::Lock ? UNKNOWN : RefLanguage::GetValue(stationName_);
}

std::string WorldInfo::GetIconName(bool isLock) const {
    return "flag_" + (isLock ? "Lock" : stationName_);
}

std::string WorldInfo::GetCostDes() const {
    if (state_ == StationState::Lock)
        return fmt::format("{} {}", RefLanguage::GetValue("Lv"), GetUnlockLevel());
    return "$" + GetCost().ToRoundString();
}

std::string WorldInfo::GetWorldEarnValue() const {
    return IsOpen() ? fmt::format("${}/{}", GetWorldEarn().ToRoundString(), RefLanguage::GetValue("min")) : UNKNOWN;
}

// Grades start at 1, so that counts as no progress: with an unlock level of 11, grade 6 gives 5 /
// 10 = 0.5, shown as 50%.
float WorldInfo::GetUnlcokProgress() const {
    return (static_cast<float>(GradeMgr::Instance().CurGrade()) - 1.0f) / static_cast<float>(GetUnlockLevel() - 1);
}

std::string WorldInfo::GetUnlockProgressDes() const {
    return fmt::format("{} {:.0f}%", RefLanguage::GetValue("Unlock"), std::round(GetUnlcokProgress() * 100.0f));
}

// Seconds of scaled time until the next passenger. An attribute of 10 gives 1.5, and the random
// shift makes it 0.5 to 2.5, with anything below 0.8 raised to 0.8. It reads the world's upgrades
// unchecked, so WaitingMgr::Init must have run.
float WorldInfo::GetCreateTime() const {
    const float customers = WaitingMgr::Instance().GetWaitData(worldID_).customersInfo->GetAttribute();
    return std::max(TOTAL_CREATE_HUMAN_TIME / customers + Random::Range(-1.0f, 1.0f), MIN_CREATE_HUMAN_TIME);
}

// Fills the world once only, though both StartBattle and Unlock call it. The flag it sets also
// lets UpdateCreatorHuman begin.
void WorldInfo::InitHuman() {
    if (isInitHuman_ || !IsOpen())
        return;
    isInitHuman_ = true;
    // With room for 20 cars, the random count is drawn between 4 and 10.
    const int halfTheCars = static_cast<int>(0.5f * CarMgr::Instance().GetMaxCarCount(worldID_));
    for (int left = Random::Range(MIN_INIT_HUMANS, halfTheCars); left > 0; --left)
        Send::SendMsg<SendType::CreateHuman>(worldID_, true);
}

void WorldInfo::UpdateCreatorHuman() {
    if (!isInitHuman_)
        return;
    const float bonus = BonusMgr::Instance().GetGlobalValue(BonusType::DoubleSpeed);
    // The clock runs faster instead of the wait being cut: speed 2 with a bonus of 2 and a click
    // speed of 1 runs it at 4 times, so a wait of 1.5 passes in 0.375 seconds.
    curTime_ += Time::DELTA * SpeedAttribute(worldID_) * bonus * PlayerMgr::Instance().GetClickSpeed(true);
    if (curTime_ < creatorHuamnTime_)
        return;
    // Time beyond the wait is dropped, so one step creates one passenger at most.
    curTime_ = 0.0f;
    creatorHuamnTime_ = GetCreateTime();
    Send::SendMsg<SendType::CreateHuman>(worldID_, false);
}

void WorldInfo::UpdateCheckeCreator() {
    const CarMgr& cars = CarMgr::Instance();
    // A new group sets off only when the last one is marked finished and no car is still driving.
    if (!isFinishDrive_ || !cars.GetDriveCarInfoList(worldID_).empty())
        return;
    // With 7 passengers waiting and 5 cars, 5 cars go. With none of either, the flag stays set and
    // the next step tries again.
    const int count = std::min(HumanMgr::Instance().GetWaitHuamnCount(worldID_), cars.GetCarCount(worldID_));
    if (count <= 0)
        return;
    // Cleared before sending, so a listener that sets it again is not overruled.
    isFinishDrive_ = false;
    Send::SendMsg<SendType::DriveCars>(worldID_, count);
}

void WorldInfo::Unlock() {
    // Saved before the message, so listeners already find the world unlocked.
    SetIsUnlcok(true);
    Send::SendMsg<SendType::UnlockStation>();
    InitHuman();
}

void WorldInfo::SetIsUnlcok(bool isUnlcok) {
    isUnlcok_ = isUnlcok;
    LocalSave::SetBool(UNLOCK_KEY + std::to_string(worldID_), isUnlcok);
}

} // namespace lapfield
