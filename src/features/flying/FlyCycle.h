// Sends out the flying badge, values it and pays it. The badge itself says when it has gone, with ResetFlyBonus.
#pragma once

#include "engine/core/Handle.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

class TeachInfo;

class FlyCycle : public Tracked {
public:
    void Init();

    /// Shows again the gold that was won in an earlier run and not accepted.
    void StartBattle();
    void Update();
    void AutoRunData();

    [[nodiscard]] static BigNumber GetFlyNum();
    const BigNumber& GetShowFlyNum();

    /// The amount that GetShowFlyNum last worked out.
    [[nodiscard]] const BigNumber& FlyNum() const { return flyNum_; }
    [[nodiscard]] bool IsBadgeOut() const { return isBadgeOut_; }

private:
    void ResetFlyTime();
    void RewardFlyBonus(const BigNumber& amount);

    void OnFreeFlyClick();
    void OnFlyBonusClick(bool isFree);
    void OnCollectFlyBonus(const BigNumber& amount);

    TeachInfo* teachFly_ = nullptr;
    BigNumber flyNum_;
    BigNumber owedNum_;            ///< Stored: the gold that waits in the reward notice.
    float curFlyBonusTime_ = 0.0f; ///< Until the next badge.
    float flyFreeTime_ = 0.0f;     ///< Since a free badge came out.
    bool isBadgeOut_ = false;
    bool isFlyFree_ = false; ///< Of the current badge, or else the last.
};

} // namespace lapfield
