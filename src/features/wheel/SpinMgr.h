// Owns the lucky wheel's segments, draws the prizes, counts the spins and pays.
#pragma once

#include "features/wheel/SpinInfo.h"
#include "framework/core/Singleton.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

class SpinMgr : public Singleton<SpinMgr> {
public:
    static constexpr int SEGMENT_COUNT = 6;
    static constexpr int DIAMOND_COST = 50;

    void Init();

    /// Shows again a prize that was won in an earlier run and not collected.
    void StartBattle();

    /// In wheel order, clockwise. The list does not change after Init.
    [[nodiscard]] const std::vector<SpinInfo>& SpinInfoList() const { return spinInfoList_; }

    /// Shows an ad while the day has ad spins left. Its reward sends RewardSpin with the drawn segment.
    void TryFreeUnLcok();

    /// Pays for a spin and gives the drawn segment. Null, with nothing taken, when there can be no spin.
    [[nodiscard]] SpinInfo* TryDiamondUnLock();

    /// The first diamond spin, which is free and wins gold, is still to come.
    [[nodiscard]] bool FirstSpin() const { return firstSpin_; }
    [[nodiscard]] bool IsDailyFree() const;
    [[nodiscard]] bool IsDiamondEnough() const;

    /// What a gold segment pays. GetSpinGoldNum values it afresh.
    [[nodiscard]] const BigNumber& SpinNum() const { return spinNum_; }
    const BigNumber& GetSpinGoldNum();

    /// The ad spins left today, as in "(4/6)".
    [[nodiscard]] std::string ProgressDailyFree() const;
    [[nodiscard]] std::string GetNextFreeDes() const;

private:
    void InitList();
    void SetDailyFreeCount(int count);
    void ResetDaily() { SetDailyFreeCount(0); }

    /// Logs an error when no segment has any weight.
    [[nodiscard]] bool CanDraw() const;
    [[nodiscard]] SpinInfo* SpinResult(bool isFree);
    void Reward();
    void GetSpinReward(const RefSpin* row);

    std::vector<SpinInfo> spinInfoList_;
    std::vector<int> weightList_;
    BigNumber spinNum_;      ///< Stored, for a gold prize that is still owed.
    int dailyFreeCount_ = 0; ///< Ad spins used today.
    bool firstSpin_ = true;
};

} // namespace lapfield
