/*
 * Takes a parking place from locked to free to in use. Once TryOpen succeeds, a car is asked for
 * by message; after that, SetCar switches the place between free and in use.
 */
#include "world/parking/ParkInfo.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/core/Log.h"
#include "framework/core/Send.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

void ParkInfo::InitState() {
    if (TryOpen())
        CreateCar(false);
}

void ParkInfo::Refresh() {
    if (!TryOpen())
        return;
    Send::SendMsg<SendType::ParkInfoChange>(this);
    CreateCar(true);
}

bool ParkInfo::TryOpen() {
    if (state_ != ParkState::Lock || !WorldMgr::Instance().GetWorldInfo(worldID_)->IsUnlcok())
        return false;
    // The attribute is compared with an index from 0: at 3, places 0 to 2 open and place 3 stays
    // locked.
    if (BottomDataMgr::Instance().GetDatas(worldID_).carData->GetAttribute() <= static_cast<float>(parkIndex_))
        return false;
    // Set before the car is asked for, because SetCar refuses a locked place.
    state_ = ParkState::CanUse;
    return true;
}

void ParkInfo::CreateCar(bool isNew) {
    Send::SendMsg<SendType::CreateCar>(this, isNew);
    state_ = ParkState::InUse;
}

void ParkInfo::SetCar(CarInfo* car) {
    if (state_ == ParkState::Lock) {
        Log::Error("Park state is lock");
        return;
    }
    carInfo_ = car;
    state_ = car ? ParkState::InUse : ParkState::CanUse;
}

} // namespace lapfield
