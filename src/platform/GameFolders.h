// Where the game finds its own files and keeps the player's. Both throw a StartupError when there is no such place.
#pragma once

#include <string>

namespace lapfield {

/// Beside the program in a build tree, or in the installation that the program belongs to.
[[nodiscard]] std::string FindAssetFolder();

[[nodiscard]] std::string DefaultDataFolder();

} // namespace lapfield
