/*
 * Works out how long a straight drive takes and how the car is turned at a given progress.
 * Rotation keeps no state between calls, so progress may be set in any order.
 */
#include "world/cars/Manoeuvre.h"

#include "engine/timing/Tween.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float DRIVE_SPEED = 20.0f; // Units per second.
constexpr float ROTATE_TIME = 0.25f;

Quat Turn(Quat from, Quat to, float seconds) {
    return seconds >= ROTATE_TIME ? to : glm::slerp(from, to, Eased(Ease::OutQuad, seconds / ROTATE_TIME));
}

} // namespace

Manoeuvre::Manoeuvre(Vec3 from, Quat startRotation, Vec3 to)
    : from_(from), to_(to), startRotation_(startRotation), duration_(glm::distance(from, to) / DRIVE_SPEED),
      progress_(0.0f) {}

Quat Manoeuvre::Rotation() const {
    // A car built standing still starts at progress 1 and leaves here, before its zero direction
    // could reach LookRotation.
    if (progress_ >= 1.0f)
        return NO_ROTATION;
    const float elapsed = progress_ * duration_;
    // A drive of 20 units takes 1 second and straightens from 0.75 on. Below 5 units straightenAt
    // is 0, so the car never turns towards the target and just eases from its start rotation to
    // none.
    const float straightenAt = std::max(duration_ - ROTATE_TIME, 0.0f);
    const Quat turned = Turn(startRotation_, LookRotation(to_ - from_), std::min(elapsed, straightenAt));
    return elapsed <= straightenAt ? turned : Turn(turned, NO_ROTATION, elapsed - straightenAt);
}

} // namespace lapfield
