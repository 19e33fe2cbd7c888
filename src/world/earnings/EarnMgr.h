// Turns the laps of all worlds into gold.
#pragma once

#include "framework/core/Singleton.h"
#include "world/earnings/EarnInfo.h"

#include <vector>

namespace lapfield {

class EarnMgr : public Singleton<EarnMgr> {
public:
    void Init();

    /// Gold per lap without bonuses; 0 for an id without a world.
    [[nodiscard]] BigNumber GetTimesEarn(int stationID) const;

private:
    void OnAddEarn(CarInfo* car);

    std::vector<EarnInfo> earnInfoDic_;
};

} // namespace lapfield
