#include "world/earnings/EarnMgr.h"

#include "framework/core/Send.h"
#include "world/PerWorld.h"
#include "world/cars/CarInfo.h"

namespace lapfield {

void EarnMgr::Init() {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        earnInfoDic_.emplace_back(worldID);
    Send::RegisterMsg(SendType::AddEarn, {this, &EarnMgr::OnAddEarn});
}

BigNumber EarnMgr::GetTimesEarn(int stationID) const {
    return IsWorld(stationID) ? earnInfoDic_[stationID].GetBaseEarn() : BigNumber();
}

void EarnMgr::OnAddEarn(CarInfo* car) {
    earnInfoDic_[car->WorldID()].AddEarn(*car);
}

} // namespace lapfield
