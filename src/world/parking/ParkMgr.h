// Owns the parking places of all worlds, and sends their cars out one after the other.
#pragma once

#include "engine/core/Log.h"
#include "engine/timing/Routine.h"
#include "framework/core/Singleton.h"
#include "world/PerWorld.h"
#include "world/parking/ParkInfo.h"

namespace lapfield {

enum class DataType;

/// Every world id given to it must be that of a world.
class ParkMgr : public Singleton<ParkMgr> {
public:
    static constexpr int PARK_COUNT = 24;
    /// Of a batch's departures, in seconds at speed ratio 1.
    static constexpr float CREATOR_INTERVAL_TIME = 0.65f;

    void Init();

    /// By place number. The places never move in memory.
    [[nodiscard]] const std::vector<ParkInfo>& GetParkList(int stationID) const { return parksDic_[stationID]; }
    [[nodiscard]] const std::vector<ParkInfo>& GetCurrentParkList() const;

    /// The first free place. There is one for every car that is away; otherwise null, with an error.
    [[nodiscard]] ParkInfo* GetEmpatyParkInfo(int worldID);

    /// The place one row ahead of the given one, if it is free.
    [[nodiscard]] ParkInfo* GetFrontParkInfo(int worldID, int rowKey, int rowIndex);

private:
    void InitData();
    void OnDriveCars(int worldID, int count);
    Routine DriveBatch(int worldID, int count);
    [[nodiscard]] bool DriveCar(int worldID);
    void OnBottomDataChange(int worldID, DataType kind);
    void RefreshPlaces(int worldID);

    PerWorld<std::vector<ParkInfo>> parksDic_;
    PerWorld<RoutineHandle> createDic_;
    /// By world: a departure with no parked car is tried again at every interval until one parks.
    Log::Latch driveFault_;
};

} // namespace lapfield
