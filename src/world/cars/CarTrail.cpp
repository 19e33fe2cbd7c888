/*
 * Sets how long the trail renderers below a pooled object last, and returns that object to the
 * pool at once or after a fade. delayTime_ ties the two together: SetTrailTime hands it to the
 * renderers, and FadeOut waits just as long before it recycles. A world change cuts a running fade
 * short.
 */
#include "world/cars/CarTrail.h"

#include "engine/effects/TrailRenderer.h"
#include "engine/templates/Fields.h"
#include "framework/core/Send.h"
#include "framework/pool/ObjectPool.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float MIN_SPEED = 0.1f; // Keeps the trail of a car that has been stopped from lasting for ever.

} // namespace

void CarTrail::ShowTrail() {
    for (TrailRenderer* trail : trailList_)
        trail->Clear();
}

void CarTrail::ClearTrail(bool isStationChange) {
    if (isStationChange || !Owner().IsShown()) {
        Recycle();
        return;
    }
    // Keeping the world pose leaves the trail lying where the car let go of it, though the parent
    // is now the pool.
    Owner().SetParent(&ObjectPool::Instance().PoolTrans(), Keep::World);
    fade_ = StartRoutine(FadeOut());
}

void CarTrail::SetTrailTime(float speedTime) {
    // With originTime_ at 1.5, speed 2 gives 0.75 seconds; speed 0 counts as 0.1 and gives 15.
    delayTime_ = originTime_ / std::max(speedTime, MIN_SPEED);
    for (TrailRenderer* trail : trailList_)
        trail->time = delayTime_;
}

void CarTrail::Load(Fields& fields) {
    fields.Read("originTime", originTime_);
}

void CarTrail::OnCreated() {
    delayTime_ = originTime_;
    trailList_ = Owner().GetInChildren<TrailRenderer>();
    Send::RegisterMsg<SendType::WorldChange>({this, &CarTrail::OnWorldChange});
}

Routine CarTrail::FadeOut() {
    co_await Seconds{delayTime_};
    Recycle();
}

void CarTrail::Recycle() {
    ObjectPool::Instance().Recycle(Owner(), true);
}

void CarTrail::OnWorldChange() {
    if (fade_.IsRunning())
        Recycle();
}

} // namespace lapfield
