#include "world/roads/RoadMgr.h"

namespace lapfield {

void RoadMgr::Init() {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        roadInfoDic_.emplace_back(worldID);
}

int RoadMgr::GetRoadLevel(int stationID) {
    RoadInfo* road = GetRoadInfo(stationID);
    return road ? road->GetRoadLevel() : 1;
}

RoadInfo* RoadMgr::GetRoadInfo(int stationID) {
    return stationID >= 0 && stationID < std::ssize(roadInfoDic_) ? &roadInfoDic_[stationID] : nullptr;
}

} // namespace lapfield
