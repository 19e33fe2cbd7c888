#include "engine/core/Math.h"

#include <cmath>

namespace lapfield {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = glm::clamp(-axes[2].y, -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    if (std::abs(sinPitch) > 0.99999f) // Straight up or down, where yaw and roll are the same turn.
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0.0f));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float TINY = 1e-12f;
    if (glm::dot(forward, forward) < TINY)
        return NO_ROTATION;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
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
