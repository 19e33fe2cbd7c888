// Keeps the road of every world, and announces a wider one as soon as its world is on screen.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"
#include "world/roads/RoadInfo.h"

#include <vector>

namespace lapfield {

class RoadMgr : public Singleton<RoadMgr> {
public:
    void Init();

    /// 1 for an id without a world.
    [[nodiscard]] int GetRoadLevel(int stationID);

    /// Null for an id without a world.
    [[nodiscard]] RoadInfo* GetRoadInfo(int stationID);

private:
    void OnUnlockRoad(int stationID);
    void OnStationChange();

    std::vector<RoadInfo> roadInfoDic_;
    PerWorld<bool> unlockTipDic_{}; ///< An announcement waits for that world to be shown. Not stored.
};

} // namespace lapfield
