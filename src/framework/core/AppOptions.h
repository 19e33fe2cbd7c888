// What the game was started with.
#pragma once

#include "framework/core/Singleton.h"

#include <string>

namespace lapfield {

struct AppOptions : Singleton<AppOptions> {
    std::string remoteConfigUrl; ///< Empty for the address in the settings.
    bool debug = false;
};

} // namespace lapfield
