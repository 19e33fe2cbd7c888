// What the markers of a car path mean, and the eased slide of a car's body between them.
#pragma once

#include "engine/core/Math.h"

namespace lapfield {

/// A marker's kind is its x. Every value but these steers: 0 straightens the car, any other makes it drift that way.
namespace MarkerKind {

inline constexpr float REWARD_POINT = 101.0f;
inline constexpr float SPEED_CUBE_POINT = 102.0f;
inline constexpr float SPEED_UP_POINT = 104.0f;

[[nodiscard]] constexpr bool Steers(float kind) {
    return kind != REWARD_POINT && kind != SPEED_CUBE_POINT && kind != SPEED_UP_POINT;
}

} // namespace MarkerKind

class Drifter {
public:
    /// Eases from the present angle and speed to those of a steering marker.
    void Steer(float dir);

    /// One frame of game time, however fast the car goes.
    void Step();

    [[nodiscard]] bool IsDrifting() const { return dir_ != 0.0f; }

    /// Degrees about the vertical, between the body and the direction of travel.
    [[nodiscard]] float Angle() const;
    [[nodiscard]] Quat BodyRotation() const;

    /// Scales the car's speed.
    [[nodiscard]] float Speed() const { return speed_; }

private:
    float dir_ = 0.0f;
    float elapsed_ = 0.0f;
    float startAngle_ = 0.0f;
    float startSpeed_ = 1.0f;
    float speed_ = 1.0f;
};

} // namespace lapfield
