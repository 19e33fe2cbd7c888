/*
 * Takes one car through a cycle of states: WaitMove in a place, Drive while it pulls out, Move or
 * Drift on the lap, WaitPark on the way in, then WaitMove again. On the lap its pose follows from
 * moveTime_ and the path; otherwise it comes from manoeuvre_, which a tween advances and whose
 * completion starts the next step. Markers passed during a lap step change speed and drift, and
 * trigger the pay. SetData must come first, since it supplies the path and the place.
 */
#include "world/cars/CarInfo.h"

#include "economy/refits/RefitMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/skins/SkinInfo.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "world/cars/CarMgr.h"
#include "world/parking/ParkMgr.h"
#include "world/paths/Spliner.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr int CAR_SKIN_COUNT = 6;
constexpr float SPEED_CUBE_VALUE = 1.5f;
constexpr float SPEED_UP_VALUE = 1.5f;
constexpr float SPEED_UP_DURATION_TIME = 1.0f;
constexpr float SPEED_UP_SUPER_TIME = 2.0f;
constexpr float SPAWN_ANIM_TIME = 0.67f;

// The passenger's icon flies from the station to the car, which waits for it.
constexpr Vec3 TIP_POS{98.27f, 14.45f, 27.54f};
constexpr float DRIVE_ANIM_TIME = 0.75f;

} // namespace

CarInfo::CarInfo(int worldID) : worldID_(worldID), skinIndex_(Random::Range(0, CAR_SKIN_COUNT)) {}

void CarInfo::SetData(Splining::Spliner& spliner, ParkInfo& parkInfo, bool isTransparent, bool isNew) {
    curSpliner_ = &spliner;
    isTransparent_ = isTransparent;
    isSpawn_ = isNew;
    carState_ = CarState::WaitMove;
    manoeuvre_ = Manoeuvre(parkInfo.ParkPos());
    TakePlace(parkInfo);
    if (isNew)
        CoDelegator::Coroutine(RunSpawnClock());
}

void CarInfo::Update(float globalSpeed, float furthest) {
    globalSpeed_ = globalSpeed;
    if (!IsOnLap())
        return;
    const float fromProgress = GetMoveProgress();
    // The outer max keeps the car from rolling back when the limit lies behind it. From 6.0 with a
    // step of 0.5, a furthest of 0.42 stops it at 6.3; a furthest of 0.38 gives 5.7, so it stays
    // at 6.0.
    moveTime_ = std::max(std::min(moveTime_ + Time::DELTA * GetCarSpeed(), furthest * ONE_CIRCLE_TIME), moveTime_);
    // Must run before ParkCar, which sets the lap clock back to 0.
    CheckDrift(fromProgress);
    if (GetMoveProgress() >= 1.0f)
        ParkCar();
    // Spent in speed-seconds, so a cube covers a fixed stretch of lap: 1.0 lasts about 0.67
    // seconds at car speed 1.5.
    if (speedUpTime_ >= 0.0f)
        speedUpTime_ -= Time::DELTA * GetCarSpeed();
    drifter_.Step();
}

void CarInfo::DriveCar() {
    carState_ = CarState::Drive;
    LeavePlace();
    CarMgr::Instance().AddDriveCar(worldID_, this);
    CoDelegator::Coroutine(PullOut());
}

void CarInfo::SupplementCar() {
    // A waiting car holds a place, so parkInfo_ can be used below; a car in Drive has already
    // given its place up.
    if (carState_ != CarState::WaitMove)
        return;
    ParkInfo* front = ParkMgr::Instance().GetFrontParkInfo(worldID_, parkInfo_->RowKey(), parkInfo_->RowIndex());
    if (!front)
        return;
    TakePlace(*front);
    // Calls itself again on arrival, so the car moves up one place per manoeuvre until none is
    // free in front.
    MoveRotate(front->ParkPos(), &CarInfo::SupplementCar);
}

void CarInfo::AddSpeedCube(bool isSuper) {
    speedUpTime_ += isSuper ? SPEED_UP_SUPER_TIME : SPEED_UP_DURATION_TIME;
}

void CarInfo::SetNewSkinData(const SkinInfo& skinInfo) {
    newSkinInfo_ = &skinInfo;
    isShowNewEffect_ = true;
}

float CarInfo::GetNewSkinMul() const {
    return newSkinInfo_ ? 1.0f + newSkinInfo_->GetFactor() : 1.0f;
}

void CarInfo::SetTransparent() {
    if (std::exchange(isTransparent_, false))
        Send::SendMsg<SendType::Opaque>();
}

Splining::Pose CarInfo::GetPose() const {
    if (IsOnLap())
        return curSpliner_->Path().GetPose(GetMoveProgress());
    return {manoeuvre_.Position(), manoeuvre_.Rotation()};
}

float CarInfo::GetCarSpeed() const {
    // With a strip and a cube both active, world speed 2 and a drift factor of 1, this gives 1.5 *
    // 1.5 * 2 = 4.5.
    return speedUp_ * (speedUpTime_ > 0.0f ? SPEED_CUBE_VALUE : 1.0f) * globalSpeed_ * drifter_.Speed();
}

float CarInfo::GetSpawnAnimProgress() const {
    return spawnTime_ / SPAWN_ANIM_TIME;
}

Routine CarInfo::RunSpawnClock() {
    // Runs until the time has passed the limit, so the progress ends just above 1, which the view
    // takes as finished.
    while (spawnTime_ <= SPAWN_ANIM_TIME) {
        spawnTime_ += Time::DELTA;
        co_await NextFrame{};
    }
}

Routine CarInfo::PullOut() {
    if (WorldMgr::Instance().WorldID() == worldID_)
        Send::SendMsg<SendType::CreateDriveTip>(TIP_POS, Position(), std::string("icon_human"), DRIVE_ANIM_TIME);
    co_await Seconds{DRIVE_ANIM_TIME};
    while (!CarMgr::Instance().CanPullOut(worldID_))
        co_await NextFrame{};
    // Restarts the clock that CanPullOut reads, so of several cars that are ready in the same
    // frame one leaves and the others wait.
    CarMgr::Instance().OnPullOut(worldID_);
    MoveRotate(curSpliner_->Bezier().GetFirsetPoint(), &CarInfo::StartLap);
}

void CarInfo::StartLap() {
    carState_ = CarState::Move;
    isLapPaid_ = false;
    Send::SendMsg<SendType::RefreshHumanQueue>(worldID_);
}

void CarInfo::CheckDrift(float fromProgress) {
    for (const Splining::MarkerMeeting& marker : curSpliner_->MarkersBetween(fromProgress, GetMoveProgress()))
        SetPointData(marker.data);
}

void CarInfo::SetPointData(Vec2 marker) {
    const float kind = marker.x;
    speedUp_ = kind == MarkerKind::SPEED_UP_POINT ? SPEED_UP_VALUE : 1.0f;
    if (kind == MarkerKind::REWARD_POINT) {
        PayLap();
    } else if (kind == MarkerKind::SPEED_CUBE_POINT) {
        const RefitMgr& refits = RefitMgr::Instance();
        // The marker's y is the refit level it needs: with y = 2, level 1 gets nothing and levels
        // 2 and up get the cube.
        if (marker.y <= static_cast<float>(refits.GetRefitLevel(worldID_, RefitType::SpeedUp)))
            AddSpeedCube(refits.IsSuperSpeedUp(worldID_));
    } else if (MarkerKind::Steers(kind)) {
        drifter_.Steer(kind);
        carState_ = drifter_.IsDrifting() ? CarState::Drift : CarState::Move;
    }
}

void CarInfo::PayLap() {
    // Sets the flag and tests its old value in one step, so after the reward marker has paid, the
    // call from ParkCar ends here.
    if (std::exchange(isLapPaid_, true))
        return;
    Send::SendMsg<SendType::AddEarn>(this);
    if (WorldMgr::Instance().WorldID() == worldID_)
        Send::SendMsg<SendType::TryAddOrderCount>(worldID_);
}

void CarInfo::ParkCar() {
    PayLap(); // A change of path can carry the car past the reward marker.
    ParkInfo* place = ParkMgr::Instance().GetEmpatyParkInfo(worldID_);
    if (place) {
        TakePlace(*place);
        MoveRotate(place->ParkPos(), &CarInfo::FinishParking);
    } else {
        manoeuvre_ = Manoeuvre(Position());
    }
    // The state and the lap clock change only now, because MoveRotate and Position() above still
    // need the pose at the end of the lap.
    carState_ = CarState::WaitPark;
    drifter_ = Drifter();
    moveTime_ = 0.0f;
}

void CarInfo::FinishParking() {
    carState_ = CarState::WaitMove;
    // Makes CarMgr take the car off its away list and, once no car of the world is still parking,
    // end the see-through look of them all.
    Send::SendMsg<SendType::ClearCarInfo>(this);
    Send::SendMsg<SendType::RefreshOuterHuman>(worldID_);
    Send::SendMsg<SendType::RefreshEnterHuman>(worldID_);
}

void CarInfo::TakePlace(ParkInfo& place) {
    // Gives up the old place first, so the car is never entered in two places.
    LeavePlace();
    parkInfo_ = &place;
    place.AddCar(this);
}

void CarInfo::LeavePlace() {
    if (ParkInfo* place = std::exchange(parkInfo_, nullptr))
        place->RemoveCar();
}

void CarInfo::MoveRotate(Vec3 targetPos, void (CarInfo::*doneAction)()) {
    const Splining::Pose pose = GetPose();
    manoeuvre_ = Manoeuvre(pose.position, pose.rotation, targetPos);
    // Stops the previous tween, which would otherwise go on setting the progress of the manoeuvre_
    // that has just been replaced.
    moveTW_.Kill();
    moveTW_ = Tween::Progress(*this, manoeuvre_.Duration(), [this](float t) { manoeuvre_.SetProgress(t); })
                  .SetEase(Ease::Linear)
                  .SetTimeScale(CarMgr::Instance().GetSpeedMul(worldID_))
                  .OnComplete([this, doneAction] { (this->*doneAction)(); });
}

} // namespace lapfield
