/*
 * Grows or shrinks one uniform scale each frame and reverses at the bounds.
 */
#include "world/scene/ScaleProxy.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {

void ScaleProxy::Load(Fields& fields) {
    fields.Read("maxScale", maxScale_);
    fields.Read("minScale", minScale_);
    fields.Read("speed", speed_);
    fields.Read("isScale", isScale_);
}

void ScaleProxy::OnCreated() {
    // Starts from the object's own x scale; the first frame copies it to y and z.
    timer_ = Owner().LocalScale().x;
}

void ScaleProxy::OnFrame() {
    const float step = Time::DELTA * speed_;
    timer_ += isScale_ ? step : -step;
    Owner().SetLocalScale(Vec3(timer_));
    // The test follows the step, so the scale may pass a bound by up to one step before it turns
    // back.
    isScale_ = isScale_ ? timer_ < maxScale_ : timer_ <= minScale_;
}

} // namespace lapfield
