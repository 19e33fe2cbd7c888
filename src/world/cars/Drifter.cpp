/*
 * Eases a body angle and a speed factor towards the values for the last steering direction. Steer
 * records where both stand and restarts the clock, Step advances it, and Angle is worked out from
 * it on demand.
 */
#include "world/cars/Drifter.h"

#include "engine/core/Time.h"
#include "engine/timing/Tween.h"

namespace lapfield {
namespace {

constexpr float DRIVE_ANGLE = 40.0f;
constexpr float ANGLE_TIME = 0.45f;
constexpr float DRIFT_SPEED = 0.75f;
constexpr float SPEED_TIME = 0.3f;

} // namespace

void Drifter::Steer(float dir) {
    // Angle() reads dir_, elapsed_ and the old startAngle_, so it must be called before they
    // change, or the body would jump.
    startAngle_ = Angle();
    startSpeed_ = speed_;
    dir_ = dir;
    elapsed_ = 0.0f;
}

void Drifter::Step() {
    elapsed_ += Time::DELTA;
    const float target = IsDrifting() ? DRIFT_SPEED : 1.0f;
    if (speed_ != target)
        speed_ = glm::mix(startSpeed_, target, Eased(Ease::OutCubic, elapsed_ / SPEED_TIME));
}

float Drifter::Angle() const {
    // Direction -1 aims at -40 degrees, and 0 at straight ahead.
    return glm::mix(startAngle_, DRIVE_ANGLE * dir_, Eased(Ease::OutCubic, elapsed_ / ANGLE_TIME));
}

Quat Drifter::BodyRotation() const {
    const float angle = Angle();
    return angle == 0.0f ? NO_ROTATION : glm::angleAxis(glm::radians(angle), UP);
}

} // namespace lapfield
