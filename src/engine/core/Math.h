// Vectors and rotations of a left-handed space: y is up, z is forward, angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lapfield {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vec3 RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 FORWARD{0.0f, 0.0f, 1.0f};

/// Turns about z, then x, then y.
[[nodiscard]] Quat FromEuler(Vec3 degrees);

/// Points z along `forward`. A zero direction gives no rotation.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = UP);

/// Scales, then rotates, then moves.
[[nodiscard]] Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

[[nodiscard]] inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}

struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace lapfield
