// Owns and steps the cars of all worlds, and answers how many there are and how fast they go.
#pragma once

#include "framework/core/Singleton.h"
#include "world/PerWorld.h"
#include "world/cars/CarInfo.h"

#include <limits>
#include <string>

namespace lapfield {

/// Every world id given to it must be that of a world.
class CarMgr : public Singleton<CarMgr> {
public:
    using CarList = std::vector<std::unique_ptr<CarInfo>>;

    void Init();
    void Update();

    [[nodiscard]] const CarList& GetCarInfoList(int stationID) const { return fleets_[stationID].cars; }
    [[nodiscard]] const CarList& GetCurrentInfoList() const;
    [[nodiscard]] int GetCarCount(int stationID) const { return static_cast<int>(GetCarInfoList(stationID).size()); }

    /// The cars that were sent out and have not parked again.
    [[nodiscard]] const std::vector<CarInfo*>& GetDriveCarInfoList(int stationID) const {
        return fleets_[stationID].away;
    }
    void AddDriveCar(int worldID, CarInfo* carInfo) { fleets_[worldID].away.push_back(carInfo); }

    /// No car is pulling out of its place.
    [[nodiscard]] bool IsEmptyDriveCar(int worldID) const { return !IsAnyAway(worldID, CarState::Drive); }

    /// No car is driving into a place.
    [[nodiscard]] bool IsEmptyParkCar(int worldID) const { return !IsAnyAway(worldID, CarState::WaitPark); }

    /// Whether a car of the world that has waited for its passenger may drive out now: the car before it left its place
    /// at least a departure's pace ago, counted at the speed ratio as the departures are. The wait for the passenger is
    /// counted in plain seconds, so a change of speed during it would otherwise close up the cars that it holds, and
    /// they would drive into each other where the lap begins.
    [[nodiscard]] bool CanPullOut(int worldID) const;
    void OnPullOut(int worldID) { fleets_[worldID].sincePullOut = 0.0f; }

    /// The number of cars that the world's upgrade pays for.
    [[nodiscard]] float GetMaxCarCount(int stationID) const;

    /// The world's car speed, with every boost and slowdown of this moment.
    [[nodiscard]] float GetGlobalSpeed(int stationID) const;
    [[nodiscard]] float GetDefaultSpeed(int stationID) const;

    /// The speed ratio, which paces departures and manoeuvres.
    [[nodiscard]] float GetSpeedMul(int worldID) const { return GetGlobalSpeed(worldID) / GetDefaultSpeed(worldID); }

    /// Laps per minute of all the world's cars together.
    [[nodiscard]] float GetMinuteEarnTimes(int stationID) const;

    /// As in "3/24", for the world on screen.
    [[nodiscard]] std::string GetCurCarCountDes() const;

private:
    struct Fleet {
        CarList cars;
        std::vector<CarInfo*> away;
        float globalSpeed = 0.0f;                               ///< In the last step.
        float sincePullOut = std::numeric_limits<float>::max(); ///< Seconds at speed ratio 1.
        std::vector<CarInfo*> onLap; ///< Furthest first; kept so that a step need not allocate.
    };

    void OnCreateCar(ParkInfo* parkInfo, bool isNew);
    void CreateCar(ParkInfo& parkInfo, bool isNew);
    Routine MoveUpSoon(CarInfo* car) const;
    void ResetCarPath(int worldID);
    void OnCloseNewSkin();
    void CheckNewCar();
    void OnDriveChange(int worldID);
    void OnClearCarInfo(CarInfo* car);
    void RefreshCarTWSpeed(int worldID) const;
    void StepOnLap(Fleet& fleet, float globalSpeed);
    [[nodiscard]] bool IsAnyAway(int worldID, CarState state) const;

    PerWorld<Fleet> fleets_;
};

} // namespace lapfield
