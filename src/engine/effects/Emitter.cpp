/*
 * Computes a particle's motion and look as pure functions of its seed and age, and reads the
 * settings behind them. Each random property hashes the seed with its own Trait, so the same seed
 * gives the same answer at every call and no value has to be stored. MotionAt and LookAt can thus
 * be called in any order, for any age.
 */
#include "engine/effects/Emitter.h"

#include "engine/core/Time.h"

#include <cmath>

namespace lapfield {
namespace {

// The numeric value enters the hash, so reordering the entries changes how every existing effect
// looks.
enum class Trait : std::uint32_t { Lifetime, Tilt, X, Y, Z, Radius, Speed, Size, Angle, Spin, Flip };

/// From 0 up to 1. Effects keep away from the game's generator, so that changing one never changes how the game plays.
float Chance(std::uint32_t seed, Trait trait) {
    std::uint32_t bits = seed * 0x9E3779B1U + static_cast<std::uint32_t>(trait) * 0x632BE5ABU;
    bits = (bits ^ (bits >> 16U)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
    // The top 24 bits fit a float exactly, which keeps the largest result just below 1. With all
    // 32 bits, rounding could reach 1.
    return static_cast<float>(bits >> 8U) / static_cast<float>(1U << 24U);
}

// A span from 2 to 4 with a chance of 0.25 gives 2.5. The bounds may come in either order.
float Pick(Span span, std::uint32_t seed, Trait trait) {
    return glm::mix(span.from, span.to, Chance(seed, trait));
}

/// Successive seeds spread evenly from 0 to 1, so that even a small burst has no bald side.
float EvenChance(std::uint32_t seed) {
    return static_cast<float>((seed * 0x9E3779B9U) >> 8U) / static_cast<float>(1U << 24U);
}

} // namespace

bool Parse(const Data& data, Span& out) {
    Vec2 bounds(0.0f);
    if (!Parse(data, bounds))
        return false;
    out = {bounds.x, bounds.y};
    return true;
}

void Emitter::Read(Fields& fields) {
    fields.Read("duration", duration);
    duration = std::max(duration, Time::DELTA);
    fields.Read("loop", loop);
    fields.Read("rate", rate);
    fields.Read("ratePerUnit", ratePerUnit);
    fields.Read("bursts", bursts);
    fields.Read("shape", shape);
    fields.Read("direction", direction);
    fields.Read("spread", spread);
    fields.Read("offset", offset);
    fields.Read("area", area);
    fields.Read("radius", radius);
    fields.Read("lifetime", lifetime);
    fields.Read("speed", speed);
    fields.Read("gravity", gravity);
    fields.Read("drag", drag);
    fields.Read("size", size);
    fields.Read("angle", angle);
    fields.Read("spin", spin);
    fields.Read("flip", flip);
    fields.Read("colors", colors);
    fields.Read("colorOverLife", colorOverLife);
    fields.Read("alphaOverLife", alphaOverLife);
    fields.Read("sizeOverLife", sizeOverLife);
}

// At least one step, so that LookAt never divides by zero.
float Emitter::Lifetime(std::uint32_t seed) const {
    return std::max(Pick(lifetime, seed, Trait::Lifetime), Time::DELTA);
}

Emitter::Motion Emitter::MotionAt(std::uint32_t seed, float age, Vec3 box, Quat turn) const {
    const Vec3 heading = turn * Heading(seed);
    // Centred on the offset: a box 4 wide gives starts from -2 up to 2.
    const Vec3 inBox = Vec3(Chance(seed, Trait::X), Chance(seed, Trait::Y), Chance(seed, Trait::Z)) - 0.5f;
    // The radius is measured along the heading, so particles start already displaced the way they
    // will fly.
    const Vec3 start = turn * (offset + inBox * box) + heading * Pick(radius, seed, Trait::Radius);
    const Vec3 launch = heading * Pick(speed, seed, Trait::Speed);
    // Not rotated by `turn`: gravity pulls down in the simulation space however the emitter was
    // tilted.
    const Vec3 pull = -UP * gravity;
    // The drag formula divides by drag, so zero needs its own case. Launched straight up at 10
    // against a gravity of 10, a particle is 5 up after one second, with a velocity of 0.
    if (drag <= 0.0f)
        return {start + launch * age + pull * (0.5f * age * age), launch + pull * age};

    // Drag wears away the difference between the launch velocity and the one at which the particle ends up sinking.
    const Vec3 sinking = pull / drag;
    // The share of that difference which remains: 1 at birth, falling towards 0. With gravity 10
    // and drag 2 the velocity settles at 5 downwards.
    const float left = std::exp(-drag * age);
    return {start + sinking * age + (launch - sinking) * ((1.0f - left) / drag), sinking + (launch - sinking) * left};
}

Emitter::Look Emitter::LookAt(std::uint32_t seed, float age) const {
    const float life = age / Lifetime(seed);
    Color color = colorOverLife.At(life, Color());
    // Successive seeds take turns through the list: with three colours, seeds 7, 8 and 9 take
    // entries 1, 2 and 0.
    if (!colors.empty())
        color = color * colors[seed % colors.size()];
    color.a *= alphaOverLife.At(life, 1.0f);

    constexpr float EDGE_ON = 0.3f;
    // The cosine narrows the sprite as it turns, and the floor keeps it from vanishing edge-on. At
    // 180 degrees a second, the width after half a second would be 0 and is held at 0.3.
    const float width = std::max(std::abs(std::cos(glm::radians(Pick(flip, seed, Trait::Flip) * age))), EDGE_ON);
    return {color, Vec2(width, 1.0f) * Pick(size, seed, Trait::Size) * sizeOverLife.At(life, 1.0f),
            Pick(angle, seed, Trait::Angle) + Pick(spin, seed, Trait::Spin) * age};
}

Vec3 Emitter::Heading(std::uint32_t seed) const {
    const float widest = glm::radians(spread);
    if (shape == EmitterShape::Fan) {
        // The chance maps to both sides of the direction: with a spread of 30 degrees, 0.75 turns
        // the heading by 15.
        const float bearing = std::atan2(direction.y, direction.x) + widest * (2.0f * EvenChance(seed) - 1.0f);
        return {std::cos(bearing), std::sin(bearing), 0.0f};
    }
    // Mixing the cosine rather than the angle spreads headings evenly over the cone's cap instead
    // of crowding its middle. With a spread of 90 degrees, a chance of 0.5 gives a cosine of 0.5,
    // which is 60 degrees off the direction. A ring always takes the rim.
    const float along =
        glm::mix(std::cos(widest), 1.0f, shape == EmitterShape::Ring ? 0.0f : Chance(seed, Trait::Tilt));
    // Rounding could push the difference slightly below zero, where the root isn't a number.
    const float aside = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float around = glm::two_pi<float>() * EvenChance(seed);
    return LookRotation(direction) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

} // namespace lapfield
