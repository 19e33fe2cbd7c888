// The number of worlds, and tables that hold one entry for each.
#pragma once

#include <array>

namespace lapfield {

inline constexpr int WORLD_COUNT = 8;

/// Indexed by world id.
template <class T>
using PerWorld = std::array<T, WORLD_COUNT>;

[[nodiscard]] constexpr bool IsWorld(int worldID) {
    return worldID >= 0 && worldID < WORLD_COUNT;
}

} // namespace lapfield
