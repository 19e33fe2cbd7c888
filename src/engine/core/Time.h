// Game time, which advances in fixed steps and stands still while the app is away.
#pragma once

#include <cstdint>

namespace lapfield::Time {

inline constexpr int STEPS_PER_SECOND = 60;

/// The frame time: seconds that one step covers.
inline constexpr float DELTA = 1.0f / STEPS_PER_SECOND;

/// Steps begun since the engine started.
[[nodiscard]] std::int64_t Frame();

/// Seconds of game time since the engine started.
[[nodiscard]] inline double Now() {
    return static_cast<double>(Frame()) / STEPS_PER_SECOND;
}

} // namespace lapfield::Time
