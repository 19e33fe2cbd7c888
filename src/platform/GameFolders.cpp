#include "platform/GameFolders.h"

#include "platform/StartupError.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace lapfield {
namespace {

std::string TakePath(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    return path ? path : "";
}

/// By the desktop's standard, a variable that is empty is as good as one that is not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::string FindAssetFolder() {
    const std::filesystem::path program = TakePath(SDL_GetBasePath());
    for (const char* relative : {"assets", LAPFIELD_INSTALLED_ASSETS}) {
        std::error_code missing;
        if (std::filesystem::is_directory(program / relative / "Scenes", missing))
            return std::filesystem::canonical(program / relative);
    }
    throw StartupError(fmt::format("The game's files are missing: they belong in {}.",
                                   (program / LAPFIELD_INSTALLED_ASSETS).lexically_normal().string()));
}

std::string DefaultDataFolder() {
    if (!IsSet("XDG_DATA_HOME") && !IsSet("HOME"))
        throw StartupError("There is no folder for the save (neither XDG_DATA_HOME nor HOME is set). Choose one with "
                           "--data-dir.");
    // SDL would take an empty one for the root folder. Nothing has started a thread that reads the environment yet.
    if (!IsSet("XDG_DATA_HOME"))
        unsetenv("XDG_DATA_HOME");
    std::string folder = TakePath(SDL_GetPrefPath("Morvix", "Lapfield"));
    if (folder.empty())
        throw StartupError(
            fmt::format("There is no folder for the save ({}). Choose one with --data-dir.", SDL_GetError()));
    return folder;
}

} // namespace lapfield
