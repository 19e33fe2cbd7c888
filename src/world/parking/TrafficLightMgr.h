// The light at the exit of the car park: green while a car on screen pulls out. Red lets the parked cars move up.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class TrafficLightItemView;

class TrafficLightMgr : public Singleton<TrafficLightMgr> {
public:
    void Init();
    void StartBattle() { SetPark(); }
    void Update() { SetTrafficLight(); }

    /// Green.
    [[nodiscard]] bool IsOpen() const { return isOpen_; }

private:
    void SetTrafficLight();
    void SetPark();

    TrafficLightItemView* itemView_ = nullptr; ///< Null without its template.
    bool isOpen_ = false;
};

} // namespace lapfield
