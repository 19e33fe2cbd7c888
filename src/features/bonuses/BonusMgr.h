// Owns the four timed multipliers, counts the boosts, and runs the offers of the HUD.
#pragma once

#include "features/bonuses/BonusInfo.h"
#include "features/bonuses/OfferCycle.h"
#include "features/flying/FlyCycle.h"
#include "framework/core/Singleton.h"

#include <array>

namespace lapfield {

class BonusMgr : public Singleton<BonusMgr> {
public:
    static constexpr int TOTAL_BONUS_TIME = 30;   ///< Seconds of a double bonus for each reward.
    static constexpr int MAX_BOOST_COUNT = 6;     ///< This many boosts in a row pay...
    static constexpr int BOOST_SUPER_COUNT = 100; ///< ...this many diamonds.

    /// The flags of HasFree: the first offer and the first badge, which need no ad, have been used.
    static constexpr std::string_view FREE_BONUS_KEY = "Free_Bonus_Key";
    static constexpr std::string_view FREE_FLY_KEY = "Free_Fly_Key";

    void Init();
    void StartBattle();
    void Update();

    /// The super manager's step: collects a free badge that has been out for a while.
    void AutoRunData() { fly_.AutoRunData(); }

    /// Null, with an error, for a type that is no timed bonus. Inline, as every mover asks in every step.
    [[nodiscard]] const BonusInfo* GetBonusInfo(BonusType type) const {
        switch (type) {
        case BonusType::DoubleSpeed:
            return &speed_;
        case BonusType::DoubleGold:
            return &earn_;
        case BonusType::DoubleExp:
            return &exp_;
        case BonusType::Boost:
            return &boost_;
        default:
            ReportMissingInfo();
            return nullptr;
        }
    }

    /// 2 while that bonus runs, and otherwise 1.
    [[nodiscard]] float GetGlobalValue(BonusType type) const {
        const BonusInfo* info = GetBonusInfo(type);
        return info ? info->GetGlobalValue() : 1.0f;
    }

    [[nodiscard]] bool IsGlobalUp(BonusType type) const { return GetGlobalValue(type) > 1.0f; }

    /// The boosts taken since the boost last ran out or paid its diamonds.
    [[nodiscard]] int BoostCount() const { return boostCount_; }
    void SetBoostCount(int count);

    [[nodiscard]] static bool HasFree(std::string_view key);
    static void SetHasFree(std::string_view key, bool value);

    /// What a paid badge is worth at the present earnings.
    [[nodiscard]] BigNumber GetFlyNum() const { return FlyCycle::GetFlyNum(); }

    /// Values the current badge afresh, and a free one at less.
    const BigNumber& GetShowFlyNum() { return fly_.GetShowFlyNum(); }

    [[nodiscard]] const OfferCycle& Offers() const { return offers_; }
    [[nodiscard]] const FlyCycle& Fly() const { return fly_; }

private:
    static void ReportMissingInfo();

    void UpdateBoostOffer();
    void BoostReward();

    void OnBoostOver();
    void RewardBonus(BonusType type);
    void OnShowBoostAD();
    void OnCheckADReady();

    BonusSpeedInfo speed_;
    BonusEarnInfo earn_;
    BonusExpInfo exp_;
    BoostInfo boost_;
    const std::array<BonusInfo*, 4> bonusInfoList_{&speed_, &earn_, &exp_, &boost_};

    OfferCycle offers_{{&speed_, &earn_, &exp_}};
    FlyCycle fly_;

    TeachInfo* teachBoost_ = nullptr;
    int boostCount_ = 0;
    bool isShowPermanentReward_ = false; ///< The boost's offer was posted and not withdrawn.
};

} // namespace lapfield
