// One parking place of one world. It opens when the car upgrade covers its number, and then gets a car.
#pragma once

#include "engine/core/Math.h"

namespace lapfield {

class CarInfo;

enum class ParkState {
    CanUse,
    InUse, ///< Holds a car, or awaits one.
    Lock,
};

class ParkInfo {
public:
    /// Places in a row.
    static constexpr int ROW_COUNT = 6;

    /// Starts locked.
    ParkInfo(int worldID, int parkIndex, Vec3 parkPos) : worldID_(worldID), parkIndex_(parkIndex), parkPos_(parkPos) {}

    /// Opens the place, with a car from the start, if it is covered.
    void InitState();

    /// Opens the place, with a newly arriving car, if it has become covered.
    void Refresh();

    /// For CarInfo alone, which keeps both sides of the link in step.
    void AddCar(CarInfo* car) { SetCar(car); }
    void RemoveCar() { SetCar(nullptr); }

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] int ParkIndex() const { return parkIndex_; }

    /// Row 0 is the front row.
    [[nodiscard]] int RowKey() const { return parkIndex_ / ROW_COUNT; }
    [[nodiscard]] int RowIndex() const { return parkIndex_ % ROW_COUNT; }
    [[nodiscard]] Vec3 ParkPos() const { return parkPos_; }
    [[nodiscard]] ParkState State() const { return state_; }
    [[nodiscard]] CarInfo* CurCarInfo() const { return carInfo_; }

private:
    [[nodiscard]] bool TryOpen();
    void CreateCar(bool isNew);
    void SetCar(CarInfo* car);

    int worldID_;
    int parkIndex_;
    Vec3 parkPos_;
    ParkState state_ = ParkState::Lock;
    CarInfo* carInfo_ = nullptr;
};

} // namespace lapfield
