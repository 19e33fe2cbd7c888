#include "world/parking/ParkMgr.h"

#include "economy/upgrades/BottomDataInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "framework/pool/ObjectPool.h"
#include "world/cars/CarMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

/// Every world uses the same layout. Places that it lacks stand at the origin, so that the game still plays.
std::array<Vec3, ParkMgr::PARK_COUNT> ReadLayout() {
    std::array<Vec3, ParkMgr::PARK_COUNT> positions{};
    const Object* parkRoot = ObjectPool::Instance().Get("Env", "ParkRoot", false);
    if (!parkRoot || parkRoot->ChildCount() == 0 || parkRoot->Child(0).ChildCount() < ParkMgr::PARK_COUNT) {
        Log::Error("ParkRoot is null!");
        return positions;
    }
    for (int i = 0; i < ParkMgr::PARK_COUNT; ++i)
        positions[i] = parkRoot->Child(0).Child(i).Position();
    return positions;
}

} // namespace

void ParkMgr::Init() {
    InitData();
    Send::RegisterMsg<SendType::DriveCars>({this, &ParkMgr::OnDriveCars});
    Send::RegisterMsg<SendType::WorldChange>({this, &ParkMgr::RefreshPlaces});
    Send::RegisterMsg<SendType::BottomDataChange>({this, &ParkMgr::OnBottomDataChange});
}

const std::vector<ParkInfo>& ParkMgr::GetCurrentParkList() const {
    return GetParkList(WorldMgr::Instance().WorldID());
}

ParkInfo* ParkMgr::GetEmpatyParkInfo(int worldID) {
    for (ParkInfo& place : parksDic_[worldID]) {
        if (place.State() == ParkState::CanUse)
            return &place;
    }
    Log::Error("ParksDic can't find empty parkInfo : {}", worldID);
    return nullptr;
}

ParkInfo* ParkMgr::GetFrontParkInfo(int worldID, int rowKey, int rowIndex) {
    if (rowKey <= 0)
        return nullptr;
    ParkInfo& front = parksDic_[worldID][(rowKey - 1) * ParkInfo::ROW_COUNT + rowIndex];
    return front.CurCarInfo() ? nullptr : &front;
}

void ParkMgr::InitData() {
    const auto positions = ReadLayout();
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        for (int i = 0; i < PARK_COUNT; ++i)
            parksDic_[worldID].emplace_back(worldID, i, positions[i]);
        for (ParkInfo& place : parksDic_[worldID])
            place.InitState();
    }
}

void ParkMgr::OnDriveCars(int worldID, int count) {
    createDic_[worldID].Stop();
    createDic_[worldID] = CoDelegator::Coroutine(DriveBatch(worldID, count));
}

Routine ParkMgr::DriveBatch(int worldID, int count) {
    // Each world keeps its own pace: with one timer for all, the batches of other worlds would count it down too, and
    // send this world's cars out close enough to drive into each other.
    float untilNext = 0.0f;
    while (true) {
        if (count > 0 && untilNext <= 0.0f) {
            if (DriveCar(worldID)) {
                driveFault_.Clear(std::to_string(worldID));
                --count;
                Send::SendMsg<SendType::HumanDrive>(worldID, 1);
            } else {
                driveFault_.Error(std::to_string(worldID), "DriveCar is fail!");
            }
            untilNext = CREATOR_INTERVAL_TIME;
        }
        co_await NextFrame{};
        if (count <= 0)
            break;
        untilNext -= Time::DELTA * CarMgr::Instance().GetSpeedMul(worldID);
    }
    Send::SendMsg<SendType::DriveChange>(worldID);
}

bool ParkMgr::DriveCar(int worldID) {
    for (const ParkInfo& place : parksDic_[worldID]) {
        // A car that is still driving into its place holds it already, but is not parked.
        CarInfo* car = place.CurCarInfo();
        if (!car || car->CurCarState() != CarState::WaitMove)
            continue;
        car->DriveCar();
        Send::SendMsg<SendType::RefreshEnterHuman>(worldID);
        return true;
    }
    return false;
}

void ParkMgr::OnBottomDataChange(int worldID, DataType kind) {
    if (kind == DataType::Car)
        RefreshPlaces(worldID);
}

void ParkMgr::RefreshPlaces(int worldID) {
    for (ParkInfo& place : parksDic_[worldID])
        place.Refresh();
}

} // namespace lapfield
