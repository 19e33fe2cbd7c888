/*
 * Runs a bonus as a number of seconds that rewards add to and Update counts down. After Load,
 * changes go through SetBonusTime, which caps the time, saves it and posts it. The constructors at
 * the end differ only in the save key, the seconds for a reward and the messages.
 */
#include "features/bonuses/BonusInfo.h"

#include "engine/core/Time.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/core/Send.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalSave.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float MAX_BOOST_TIME = 1800.0f;
constexpr float REWARD_BOOST_TIME = 120.0f;

} // namespace

void BonusInfo::Load() {
    const float stored = LocalSave::GetFloat(kind_.saveKey);
    // A stored value that is negative or NaN becomes 0, and one above the cap is cut to it.
    bonusTime_ = stored > 0.0f ? std::min(stored, MAX_BOOST_TIME) : 0.0f;
}

void BonusInfo::StartBattle() {
    PostTime();
}

void BonusInfo::Update() {
    // A bonus that has run out is left alone, so its end is posted once and not in every step.
    if (IsBonusUp())
        SetBonusTime(bonusTime_ - Time::DELTA);
}

void BonusInfo::Reward() {
    SetBonusTime(bonusTime_ + kind_.totalUpTime);
    SettingsMgr::Instance().PlayVibrate(HapticType::MediumImpact);
    Send::SendMsg(kind_.sendType);
    Send::SendMsg<SendType::HideBtnBonus>();
}

float BonusInfo::GetProgress() const {
    return std::max(bonusTime_, 0.0f) / MAX_BOOST_TIME;
}

void BonusInfo::SetBonusTime(float seconds) {
    // Set before any message goes out, so a listener that asks for the multiplier at the end
    // already gets 1.
    bonusTime_ = std::min(seconds, MAX_BOOST_TIME);
    if (!IsBonusUp())
        Send::SendMsg(kind_.overSendType);
    LocalSave::SetFloat(kind_.saveKey, bonusTime_);
    PostTime();
}

void BonusInfo::PostTime() {
    Send::SendMsg<SendType::BonusTimeChange>(this, bonusTime_);
    Send::SendMsg(kind_.sendType);
}

BonusSpeedInfo::BonusSpeedInfo()
    : BonusInfo({BonusType::DoubleSpeed, "BonusSpeed", BonusMgr::TOTAL_BONUS_TIME,
                 MessageOf<SendType::GlobalSpeedChange>, MessageOf<SendType::BonusOver>}) {}

BonusEarnInfo::BonusEarnInfo()
    : BonusInfo({BonusType::DoubleGold, "BonusEarn", BonusMgr::TOTAL_BONUS_TIME, MessageOf<SendType::GlobalEarnChange>,
                 MessageOf<SendType::BonusOver>}) {}

BonusExpInfo::BonusExpInfo()
    : BonusInfo({BonusType::DoubleExp, "BonusExp", BonusMgr::TOTAL_BONUS_TIME, MessageOf<SendType::GlobalExpChange>,
                 MessageOf<SendType::BonusOver>}) {}

BoostInfo::BoostInfo()
    : BonusInfo({BonusType::Boost, "RewardPermanent", REWARD_BOOST_TIME, MessageOf<SendType::GlobalBoostChange>,
                 MessageOf<SendType::BoostOver>}) {}

// Replaces the base version without calling it, so it neither vibrates nor posts HideBtnBonus. It
// counts the boost instead, which may pay the diamonds.
void BoostInfo::Reward() {
    SetBonusTime(BonusTime() + kind_.totalUpTime);
    BonusMgr& bonuses = BonusMgr::Instance();
    bonuses.SetBoostCount(bonuses.BoostCount() + 1);
    Send::SendMsg(kind_.sendType);
}

} // namespace lapfield
