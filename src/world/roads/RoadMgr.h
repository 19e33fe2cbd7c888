// Keeps the road of every world.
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
    std::vector<RoadInfo> roadInfoDic_;
};

} // namespace lapfield
