// What a particle system emits and how each particle moves. A particle's whole life follows from its seed and its age,
// so nothing is integrated from step to step.
#pragma once

#include "engine/effects/Keyframes.h"

#include <cstdint>

namespace lapfield {

/// Each particle draws its own value from between the bounds.
struct Span {
    float from = 0.0f;
    float to = 0.0f;
};

/// [from, to], or one number for both.
bool Parse(const Data& data, Span& out);

/// Cone: up to `spread` degrees from the direction. Fan: the same within the x-y plane. Ring: exactly that far from it.
enum class EmitterShape { Cone, Fan, Ring };

struct Emitter {
    struct Motion {
        Vec3 position;
        Vec3 velocity;
    };

    struct Look {
        Color color;
        Vec2 size;
        float angle; ///< Degrees.
    };

    void Read(Fields& fields);

    [[nodiscard]] float Lifetime(std::uint32_t seed) const;

    /// Relative to the place of birth. `box` is where particles start; `turn` is how the emitter was turned then.
    [[nodiscard]] Motion MotionAt(std::uint32_t seed, float age, Vec3 box, Quat turn) const;
    [[nodiscard]] Look LookAt(std::uint32_t seed, float age) const;

    float duration = 1.0f;
    bool loop = false;
    float rate = 0.0f;        ///< Particles a second.
    float ratePerUnit = 0.0f; ///< Particles for each world unit that the emitter travels.
    Keyframes<int> bursts;    ///< Counts by seconds into the duration.

    EmitterShape shape = EmitterShape::Cone;
    Vec3 direction = UP;
    float spread = 180.0f;
    Vec3 offset{0.0f};
    Vec3 area{0.0f};
    Span radius;

    Span lifetime{1.0f, 1.0f};
    Span speed;
    float gravity = 0.0f;
    float drag = 0.0f;

    Span size{1.0f, 1.0f};
    Span angle;
    Span spin; ///< Degrees a second, in the picture's plane.
    Span flip; ///< Degrees a second about the picture's upright axis, as a tossed coin turns.
    std::vector<Color> colors;
    Keyframes<Color> colorOverLife;
    Keyframes<float> alphaOverLife;
    Keyframes<float> sizeOverLife;

private:
    [[nodiscard]] Vec3 Heading(std::uint32_t seed) const;
};

} // namespace lapfield
