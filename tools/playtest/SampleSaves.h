// Saves of games that have come some way, for the benchmark and the tests.
#pragma once

#include "engine/device/SaveFile.h"

namespace lapfield {

/// Every world is bought and has all its upgrades, and the tutorial is over.
[[nodiscard]] StoredValues EightFullWorlds();

} // namespace lapfield
