#include "world/cars/CarMgr.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Time.h"
#include "features/bonuses/BonusMgr.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinNotices.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "world/input/PlayerMgr.h"
#include "world/parking/ParkMgr.h"
#include "world/paths/PathMgr.h"
#include "world/paths/Spliner.h"
#include "world/stations/WorldMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {
namespace {

constexpr float MOVE_UP_DELAY = 0.3f;

/// The cars with a skin come first, by its index.
void SortCarList(CarMgr::CarList& cars) {
    std::ranges::stable_sort(cars, {}, [](const auto& car) {
        return car->NewSkinInfo() ? car->NewSkinInfo()->SkinIndex() : SkinMgr::SKIN_COUNT;
    });
}

/// Puts each won skin that none of these cars wears on one that has none. Reorders the list.
void SetNewSkin(CarMgr::CarList& cars) {
    SortCarList(cars);
    std::vector<const SkinInfo*> remaining = SkinMgr::Instance().GetUnlockNewSkinList();
    for (const auto& car : cars) {
        if (!car->NewSkinInfo() && !remaining.empty())
            car->SetNewSkinData(*remaining.front());
        std::erase(remaining, car->NewSkinInfo());
    }
}

/// Along the path from a car's centre to that of the car ahead, in scene units: a car's length, and room for both to
/// drift sideways.
constexpr float FOLLOWING_GAP = 8.0f;

} // namespace

void CarMgr::Init() {
    Send::RegisterMsg<SendType::CreateCar>({this, &CarMgr::OnCreateCar});
    Send::RegisterMsg<SendType::UnlockRoad>({this, &CarMgr::ResetCarPath});
    Send::RegisterMsg<SendType::UnlockSpeed>({this, &CarMgr::ResetCarPath});
    Send::RegisterMsg<SendType::CloseNewSkin>({this, &CarMgr::OnCloseNewSkin});
    Send::RegisterMsg<SendType::NewCarWinClose>({this, &CarMgr::CheckNewCar});
    Send::RegisterMsg<SendType::CanSupplementCar>({this, &CarMgr::OnDriveChange});
    Send::RegisterMsg<SendType::ClearCarInfo>({this, &CarMgr::OnClearCarInfo});
}

void CarMgr::Update() {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        Fleet& fleet = fleets_[worldID];
        if (fleet.cars.empty())
            continue;
        const float globalSpeed = GetGlobalSpeed(worldID);
        if (std::exchange(fleet.globalSpeed, globalSpeed) != globalSpeed)
            RefreshCarTWSpeed(worldID);
        StepOnLap(fleet, globalSpeed);
        fleet.sincePullOut += Time::DELTA * globalSpeed / GetDefaultSpeed(worldID);
    }
}

void CarMgr::StepOnLap(Fleet& fleet, float globalSpeed) {
    // Cars that left at the pace of a batch keep well apart. But one that slows, to drift or at the end of a speed-up,
    // lets the next one close up, the more so the faster they go: it then keeps the next one behind it.
    fleet.onLap.clear();
    for (const auto& car : fleet.cars) {
        if (car->IsOnLap())
            fleet.onLap.push_back(car.get());
        else
            car->Update(globalSpeed);
    }
    std::ranges::sort(fleet.onLap, std::ranges::greater{}, &CarInfo::GetMoveProgress);
    const CarInfo* ahead = nullptr;
    for (CarInfo* car : fleet.onLap) {
        const bool isFollowing = ahead && ahead->IsOnLap() && ahead->CurSpliner() == car->CurSpliner();
        const float gap = FOLLOWING_GAP / car->CurSpliner()->Path().Length();
        car->Update(globalSpeed, isFollowing ? ahead->GetMoveProgress() - gap : 1.0f);
        ahead = car;
    }
}

bool CarMgr::CanPullOut(int worldID) const {
    // The departures' timer counts down what this clock counts up: they may part in the last bit.
    constexpr float ROUNDING = 1e-4f;
    return fleets_[worldID].sincePullOut >= ParkMgr::CREATOR_INTERVAL_TIME - ROUNDING;
}

const CarMgr::CarList& CarMgr::GetCurrentInfoList() const {
    return GetCarInfoList(WorldMgr::Instance().WorldID());
}

float CarMgr::GetMaxCarCount(int stationID) const {
    return BottomDataMgr::Instance().GetDatas(stationID).carData->GetAttribute();
}

float CarMgr::GetGlobalSpeed(int stationID) const {
    const float attribute = BottomDataMgr::Instance().GetDatas(stationID).speedData->GetAttribute();
    const float bonus = BonusMgr::Instance().GetGlobalValue(BonusType::DoubleSpeed);
    return attribute * bonus * PlayerMgr::Instance().GetClickSpeed(true) * SaboteurMgr::Instance().GetDestorySpeed();
}

float CarMgr::GetDefaultSpeed(int stationID) const {
    return BottomDataMgr::Instance().GetDatas(stationID).speedData->GetDefaultAttribute();
}

float CarMgr::GetMinuteEarnTimes(int stationID) const {
    return GetMaxCarCount(stationID) * 60.0f * GetGlobalSpeed(stationID) / CarInfo::ONE_CIRCLE_TIME;
}

std::string CarMgr::GetCurCarCountDes() const {
    const BottomDataInfo& cars = *BottomDataMgr::Instance().GetCurDatas().carData;
    return fmt::format("{}/{}", cars.GetAttribute(), static_cast<int>(cars.GetMaxValue()));
}

void CarMgr::OnCreateCar(ParkInfo* parkInfo, bool isNew) {
    CreateCar(*parkInfo, isNew);
    if (parkInfo->WorldID() == WorldMgr::Instance().WorldID())
        Send::SendMsg<SendType::CurrentCarInfoChange>();
}

void CarMgr::CreateCar(ParkInfo& parkInfo, bool isNew) {
    const int worldID = parkInfo.WorldID();
    // A new car drives the lap of the cars it joins. Every lap takes the same time, however long it is, so cars on laps
    // of different lengths would run into each other where the laps share the road, and on the way into the car park.
    const CarList& cars = fleets_[worldID].cars;
    Splining::Spliner* path = cars.empty() ? PathMgr::Instance().GetCarPath(worldID) : cars.front()->CurSpliner();
    if (!path)
        return;
    CarInfo& car = *fleets_[worldID].cars.emplace_back(std::make_unique<CarInfo>(worldID));
    car.SetData(*path, parkInfo, !IsEmptyParkCar(worldID), isNew);
    SetNewSkin(fleets_[worldID].cars);
    CoDelegator::Coroutine(MoveUpSoon(&car));
}

Routine CarMgr::MoveUpSoon(CarInfo* car) const {
    co_await Seconds{MOVE_UP_DELAY};
    if (IsEmptyDriveCar(car->WorldID()))
        car->SupplementCar();
}

void CarMgr::ResetCarPath(int worldID) {
    const CarList& cars = GetCarInfoList(worldID);
    Splining::Spliner* path = cars.empty() ? nullptr : PathMgr::Instance().GetCarPath(worldID);
    if (!path)
        return;
    for (const auto& car : cars)
        car->SetCurSpliner(*path);
}

void CarMgr::OnCloseNewSkin() {
    if (!NewCarWindow::Instance().HasOpen())
        CheckNewCar();
}

void CarMgr::CheckNewCar() {
    for (Fleet& fleet : fleets_)
        SetNewSkin(fleet.cars);
    Send::SendMsg<SendType::CurrentCarInfoChange>();
}

void CarMgr::OnDriveChange(int worldID) {
    // Front rows first, so that the cars behind can follow into the places they free.
    for (const ParkInfo& place : ParkMgr::Instance().GetParkList(worldID)) {
        if (CarInfo* car = place.CurCarInfo())
            car->SupplementCar();
    }
}

void CarMgr::OnClearCarInfo(CarInfo* car) {
    Fleet& fleet = fleets_[car->WorldID()];
    std::erase(fleet.away, car);
    if (!IsEmptyParkCar(car->WorldID()))
        return;
    for (const auto& each : fleet.cars)
        each->SetTransparent();
}

void CarMgr::RefreshCarTWSpeed(int worldID) const {
    const float speedMul = GetSpeedMul(worldID);
    for (const auto& car : GetCarInfoList(worldID))
        car->SetTWSpeed(speedMul);
}

bool CarMgr::IsAnyAway(int worldID, CarState state) const {
    return std::ranges::any_of(fleets_[worldID].away,
                               [state](const CarInfo* car) { return car->CurCarState() == state; });
}

} // namespace lapfield
