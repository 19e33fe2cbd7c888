// Turns the laps of all worlds into gold.
#pragma once

#include "framework/core/Singleton.h"
#include "world/earnings/EarnInfo.h"

#include <optional>
#include <vector>

namespace lapfield {

class EarnProxy;

class EarnMgr : public Singleton<EarnMgr> {
public:
    void Init();

    /// Gold per lap without bonuses; 0 for an id without a world.
    [[nodiscard]] BigNumber GetTimesEarn(int stationID) const;

    /// Shows a lap of the world on screen rising from the gate. One amount rises at a time, so that none covers
    /// another: a lap that comes just after one is counted into its text, and a later one waits, summed with any
    /// others, until that text has gone. A switch of world drops what waits, and the next world's laps wait for a text
    /// of their own.
    void ShowLapEarn(const BigNumber& amount);

private:
    void OnAddEarn(CarInfo* car);
    void OnWorldChange();
    void ShowWaitingEarn();

    std::vector<EarnInfo> earnInfoDic_;
    Handle<EarnProxy> lapText_;
    bool canJoin_ = false; ///< The rising text shows laps of the world on screen.
    std::optional<BigNumber> waitingEarn_;
};

} // namespace lapfield
