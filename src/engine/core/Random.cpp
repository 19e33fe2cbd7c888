#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace lapfield::Random {
namespace {

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
std::mt19937_64 generator;

} // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr std::uint64_t LARGEST = (1U << 24U) - 1U;
    return static_cast<float>(generator() & LARGEST) / static_cast<float>(LARGEST);
}

float Range(float from, float to) {
    return std::lerp(from, to, Value());
}

int Range(int from, int below) {
    if (below <= from)
        return from;
    const auto count = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(generator() % count));
}

} // namespace lapfield::Random
