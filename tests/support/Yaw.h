// Reads a heading back from a rotation.
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace lapfield {

/// Degrees about y.
[[nodiscard]] inline float YawOf(Quat rotation) {
    const Vec3 ahead = rotation * FORWARD;
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

} // namespace lapfield
