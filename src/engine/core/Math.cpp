/*
 * Builds rotations and transform matrices from the vector types, with degrees turned to radians
 * before glm sees them.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace lapfield {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float TINY = 1e-12f;
    if (glm::dot(forward, forward) < TINY)
        return NO_ROTATION;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `up` is parallel to z their cross product vanishes, so another axis stands in: looking
    // straight up gives z.z = 0, FORWARD is taken, and x becomes (-1, 0, 0).
    if (glm::dot(x, x) < TINY)
        x = glm::cross(std::abs(z.z) < 0.5f ? FORWARD : UP, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace lapfield
