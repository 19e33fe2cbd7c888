// The player's level and experience. Laps fill the experience; the level rises only when its reward is collected.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

class GradeMgr : public Singleton<GradeMgr> {
public:
    void Init();

    [[nodiscard]] int CurGrade() const { return curGrade_; }

    /// Adds the new level's rise to the threshold and sends GradeChange. The experience stays as it is.
    void SetCurGrade(int grade);

    [[nodiscard]] const BigNumber& CurExp() const { return curExp_; }
    [[nodiscard]] const BigNumber& MaxExp() const { return maxExp_; }

    /// Experience over threshold; above 1 while a reward waits.
    [[nodiscard]] float GradeProgress() const;
    [[nodiscard]] bool CanGradeUp() const;

    /// The level-up reward before its multiplier, from the earnings of this moment.
    [[nodiscard]] BigNumber GetColletGold() const;

    /// The super manager's step: collects a waiting reward once.
    void AutoRunData();

private:
    void OnAddExp(const BigNumber& lapGold);
    void OnOpenLevelCollect();
    void OnGradeUpClick(int mul);
    void TryGradeUp();

    BigNumber maxExp_;
    BigNumber curExp_;
    int curGrade_ = 1;
    int mul_ = 1; ///< Of the last reward collected by hand.
};

} // namespace lapfield
