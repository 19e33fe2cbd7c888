// Where tests find the game's files and put their own.
#pragma once

#include "platform/GameFolders.h"
#include "playtest/TempFolder.h"

namespace lapfield {

[[nodiscard]] inline std::string ShippedAssets() {
    return FindAssetFolder();
}

} // namespace lapfield
