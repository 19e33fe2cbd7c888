// Sends the saboteur out at intervals, and answers everything that stops him or mends his damage.
#pragma once

#include "features/saboteurs/SaboteurInfo.h"
#include "framework/core/Singleton.h"

#include <optional>

namespace lapfield {

class SaboteurMgr : public Singleton<SaboteurMgr> {
public:
    void Init();
    void Update();

    /// The super manager's step. It leaves a saboteur alone while he walks.
    void AutoRunData();

    /// Null before Init.
    [[nodiscard]] const SaboteurInfo* CurSaboteurInfo() const { return saboteurInfo_ ? &*saboteurInfo_ : nullptr; }
    [[nodiscard]] SaboteurState State() const {
        return saboteurInfo_ ? saboteurInfo_->CurState() : SaboteurState::None;
    }

    [[nodiscard]] bool IsDestory() const { return saboteurInfo_ && saboteurInfo_->DestoryTime() > 0.0f; }

    /// The factor on every car's speed, from 0 to 1.
    [[nodiscard]] float GetDestorySpeed() const;

    /// The repair button has never been pressed, and still gets a hand.
    [[nodiscard]] bool IsTipRepair() const { return isTipRepair_; }
    void SetIsTipRepair(bool isTipRepair);

private:
    [[nodiscard]] bool IsCountingDown() const;
    void CountDown();
    void OpenWarning();
    void ShowSaboteur();
    void ClickSaboteur();
    void OnRepairRoad() { saboteurInfo_->ClearData(); }
    void ResetShowTime();

    std::optional<SaboteurInfo> saboteurInfo_;
    float curShowTime_ = 0.0f;  ///< Seconds until the next saboteur.
    bool isTipSaboteur_ = true; ///< The warning about the first one is still to be shown.
    bool isWarning_ = false;    ///< He waits for the player to close it.
    bool isTipRepair_ = true;
};

} // namespace lapfield
