// Saves of games that have come some way, for the benchmark and the tests.
#pragma once

#include "engine/device/SaveFile.h"

namespace lapfield {

/// Every world is bought and has all its upgrades, and the tutorial is over.
[[nodiscard]] StoredValues EightFullWorlds();

/// Eight full worlds with every refit and its super look, every skin, all four bonuses, the super manager and the
/// ultra pass, showing the given world.
[[nodiscard]] StoredValues EverythingBought(int shownWorld = 0);

} // namespace lapfield
