/*
 * Owns one RoadInfo per world and opens the unlock window, either at once or when the player next
 * enters the world concerned.
 */
#include "world/roads/RoadMgr.h"

#include "economy/refits/UnlockWindow.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

void OpenUnlcokWin() {
    UnlockWindow::Instance().SetData(UnlockType::Road);
    WindowMgr::Instance().OpenWindow<UnlockWindow>();
}

} // namespace

void RoadMgr::Init() {
    // GetRoadInfo() hands out pointers into this vector, so it must not grow after Init().
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        roadInfoDic_.emplace_back(worldID);
    Send::RegisterMsg<SendType::UnlockRoad>({this, &RoadMgr::OnUnlockRoad});
    Send::RegisterMsg<SendType::WorldChange>({this, &RoadMgr::OnStationChange});
}

int RoadMgr::GetRoadLevel(int stationID) {
    RoadInfo* road = GetRoadInfo(stationID);
    return road ? road->GetRoadLevel() : 1;
}

RoadInfo* RoadMgr::GetRoadInfo(int stationID) {
    return stationID >= 0 && stationID < std::ssize(roadInfoDic_) ? &roadInfoDic_[stationID] : nullptr;
}

void RoadMgr::OnUnlockRoad(int stationID) {
    if (stationID == WorldMgr::Instance().WorldID())
        OpenUnlcokWin();
    else
        unlockTipDic_[stationID] = true;
}

void RoadMgr::OnStationChange() {
    // Reading the flag also clears it, so later visits stay quiet.
    if (std::exchange(unlockTipDic_[WorldMgr::Instance().WorldID()], false))
        OpenUnlcokWin();
}

} // namespace lapfield
