// The command-line options that the game and its tools share.
#pragma once

#include "engine/device/System.h"

#include <glm/vec2.hpp>

#include <optional>

namespace CLI {
class App;
}

namespace lapfield {

struct GameOptions {
    std::string dataDir;
    std::string remoteConfigUrl;    ///< Empty for the address in the settings.
    std::optional<glm::ivec2> size; ///< Pixels.
    std::optional<SystemLanguage> language;
    bool debug = false;
};

/// Parsing the command line then fills in `options`.
void AddGameOptions(CLI::App& commandLine, GameOptions& options);

} // namespace lapfield
