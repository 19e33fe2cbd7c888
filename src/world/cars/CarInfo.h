// One car of one world: it waits in its place, pulls out, drives a lap that pays once, and parks again.
#pragma once

#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"
#include "world/cars/Drifter.h"
#include "world/cars/Manoeuvre.h"
#include "world/paths/VertexPath.h"

namespace lapfield {

class ParkInfo;
class SkinInfo;
namespace Splining {
class Spliner;
}

enum class CarState {
    None,     ///< Not placed yet.
    WaitMove, ///< Parked, or rolling up a row.
    Drive,    ///< Pulling out towards the path.
    Move,
    Drift,
    WaitPark, ///< Driving into a place.
};

class CarInfo : public Tracked {
public:
    /// A lap in speed-seconds: at car speed 1 it takes this long, whatever the length of the path.
    static constexpr float ONE_CIRCLE_TIME = 15.0f;

    explicit CarInfo(int worldID);

    /// Stands the car in its first place. A new car plays the arrival animation.
    void SetData(Splining::Spliner& spliner, ParkInfo& parkInfo, bool isTransparent, bool isNew);

    /// The car jumps to the same fraction of the new path.
    void SetCurSpliner(Splining::Spliner& spliner) { curSpliner_ = &spliner; }

    /// `globalSpeed` is the car speed of the whole world in this frame. On the lap, the car comes no further than
    /// `furthest`, a fraction of its path.
    void Update(float globalSpeed, float furthest = 1.0f);

    /// Sends a parked car out, and frees its place.
    void DriveCar();

    /// Rolls a parked car forward, row by row, as far as its column is free.
    void SupplementCar();

    /// Makes the car faster for a stretch of its lap; twice as long with the super refit.
    void AddSpeedCube(bool isSuper);

    /// Gives the car a collection skin, which it keeps for good.
    void SetNewSkinData(const SkinInfo& skinInfo);

    /// True once after it was given its skin, for a car that was bought in this run.
    [[nodiscard]] bool TakeNewEffect() { return isSpawn_ && std::exchange(isShowNewEffect_, false); }

    /// Ends the see-through look, if the car has it.
    void SetTransparent();

    /// Brings a running manoeuvre to the world's speed ratio.
    void SetTWSpeed(float speedMul) const { moveTW_.SetTimeScale(speedMul); }

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] CarState CurCarState() const { return carState_; }
    [[nodiscard]] bool IsOnLap() const { return carState_ == CarState::Move || carState_ == CarState::Drift; }
    [[nodiscard]] Splining::Spliner* CurSpliner() const { return curSpliner_; }

    /// The place it holds or is heading for; null while it is away.
    [[nodiscard]] ParkInfo* CurParkInfo() const { return parkInfo_; }

    /// Worked out on request, so a car that nobody watches costs no more than its clocks.
    [[nodiscard]] Splining::Pose GetPose() const;
    [[nodiscard]] Vec3 Position() const { return GetPose().position; }
    [[nodiscard]] const Drifter& Drift() const { return drifter_; }

    [[nodiscard]] float GetCarSpeed() const;
    [[nodiscard]] float GetMoveProgress() const { return moveTime_ / ONE_CIRCLE_TIME; }

    /// Speed-seconds left of the speed cubes.
    [[nodiscard]] float SpeedUpTime() const { return speedUpTime_; }

    /// Above 0 and at most 1 while the arrival animation plays.
    [[nodiscard]] float GetSpawnAnimProgress() const;
    [[nodiscard]] int SkinIndex() const { return skinIndex_; }
    [[nodiscard]] bool IsTransparent() const { return isTransparent_; }

    /// Null for a car in its ordinary look.
    [[nodiscard]] const SkinInfo* NewSkinInfo() const { return newSkinInfo_; }

    /// What its skin multiplies a lap's gold by.
    [[nodiscard]] float GetNewSkinMul() const;

private:
    Routine RunSpawnClock();
    Routine PullOut();
    void StartLap();
    void CheckDrift(float fromProgress);
    void SetPointData(Vec2 marker);
    void PayLap();
    void ParkCar();
    void FinishParking();
    void TakePlace(ParkInfo& place);
    void LeavePlace();
    void MoveRotate(Vec3 targetPos, void (CarInfo::*doneAction)());

    CarState carState_ = CarState::None;
    float globalSpeed_ = 1.0f;
    float moveTime_ = 0.0f; ///< The lap clock, in speed-seconds.
    float speedUp_ = 1.0f;  ///< From a speed-up strip to the next marker.
    float speedUpTime_ = 0.0f;
    bool isLapPaid_ = false;
    Drifter drifter_;
    Splining::Spliner* curSpliner_ = nullptr;

    ParkInfo* parkInfo_ = nullptr;
    Manoeuvre manoeuvre_; ///< Places the car whenever it is not on its lap.
    Tween moveTW_;

    int worldID_;
    int skinIndex_;
    const SkinInfo* newSkinInfo_ = nullptr;
    bool isShowNewEffect_ = false;
    float spawnTime_ = 0.0f;
    bool isSpawn_ = true;
    bool isTransparent_ = false;
};

} // namespace lapfield
