/*
 * Moves its owner along a path each frame and swings the "Car" object by the drift angle on top.
 * OnFrame places the owner first, then CheckDrift steers drifter_ by the marker found near that
 * position, and the result sets the body's rotation and switches the trails.
 */
#include "world/cars/TestCarMove.h"

#include "engine/core/Time.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "world/paths/Spliner.h"

namespace lapfield {

void TestCarMove::Load(Fields& fields) {
    if (Object* path = nullptr; fields.Read("spliner", path) && path)
        spliner_ = path->Get<Splining::Spliner>();
    fields.Read("endOfPathInstruction", endOfPathInstruction_);
    fields.Read("speed", speed_);
    fields.Read("trailTime", trailTime_);
}

void TestCarMove::OnStarted() {
    carTR_ = &Owner().Need("Car");
    trailList_ = Owner().Need("Trail").GetInChildren<TrailRenderer>();
}

void TestCarMove::OnFrame() {
    // A path of no length would make the fraction below a division by zero.
    if (!spliner_ || spliner_->Path().Length() <= 0.0f)
        return;
    distance_ += speed_ * Time::DELTA;
    // distance_ is not wrapped, so the fraction runs past 1 and endOfPathInstruction_ decides what
    // happens then.
    const Splining::Pose pose = spliner_->Path().GetPose(distance_ / spliner_->Path().Length(), endOfPathInstruction_);
    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);

    CheckDrift(pose.position);
    drifter_.Step();
    carTR_->SetLocalRotation(drifter_.BodyRotation());
    // Drifting refills the timer and driving straight drains it: with trailTime_ at 1 the trails
    // stay on for about a second after the drift. Below zero they simply stay off.
    driftTime_ = drifter_.IsDrifting() ? trailTime_ : driftTime_ - Time::DELTA;
    for (TrailRenderer* trail : trailList_)
        trail->SetEnabled(driftTime_ > 0.0f);
}

void TestCarMove::CheckDrift(Vec3 position) {
    // By position and not by the stretch driven, for this car may also run round again or backwards.
    const int index = spliner_->Bezier().GetClosestRootPoint(position, lastDriftIndex_);
    if (index < 0)
        return;
    // Markers that do not steer are remembered too, because the next search starts from this
    // index.
    lastDriftIndex_ = index;
    if (const float kind = spliner_->Bezier().GetDriftData(index).x; MarkerKind::Steers(kind))
        drifter_.Steer(kind);
}

} // namespace lapfield
