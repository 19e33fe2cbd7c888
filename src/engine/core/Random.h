// All of the game's chance, drawn from one generator that the engine seeds.
#pragma once

#include <cstdint>

namespace lapfield::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
[[nodiscard]] float Value();

/// Between the two bounds, both included.
[[nodiscard]] float Range(float from, float to);

/// From `from` up to but without `below`; `from` when that range is empty.
[[nodiscard]] int Range(int from, int below);

} // namespace lapfield::Random
