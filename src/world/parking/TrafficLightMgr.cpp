/*
 * Asks CarMgr on each update whether a car is driving out, and acts when the answer changes: it
 * sets the lamp, and sends a message when the light turns red. The display follows world and
 * upgrade changes instead.
 */
#include "world/parking/TrafficLightMgr.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "framework/core/Send.h"
#include "world/cars/CarMgr.h"
#include "world/parking/TrafficLightItemView.h"
#include "world/scene/SceneTools.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {

void TrafficLightMgr::Init() {
    itemView_ = TakeFromPool<TrafficLightItemView>("Env", "Redlight");
    Send::RegisterMsg<SendType::WorldChange>({this, &TrafficLightMgr::SetPark});
    Send::RegisterMsg<SendType::BottomDataChange>({this, &TrafficLightMgr::SetPark});
}

void TrafficLightMgr::SetTrafficLight() {
    const int worldID = WorldMgr::Instance().WorldID();
    const bool isGreen = !CarMgr::Instance().IsEmptyDriveCar(worldID);
    // The exchange stores the new colour and returns the old one, so a steady light stops here. It
    // starts as red, so the first CanSupplementCar waits for a green to end.
    if (std::exchange(isOpen_, isGreen) == isGreen)
        return;
    if (!isGreen)
        Send::SendMsg<SendType::CanSupplementCar>(worldID);
    if (itemView_)
        itemView_->SetLight(isGreen);
}

void TrafficLightMgr::SetPark() {
    // The car upgrade's level is one less than the number of cars.
    if (itemView_)
        itemView_->SetParkViews(BottomDataMgr::Instance().GetCurDatas().carData->DataLevel());
}

} // namespace lapfield
