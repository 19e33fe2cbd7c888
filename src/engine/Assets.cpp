/*
 * Finds files in the asset folders and reads them whole, as text or as YAML; ReadYaml builds on
 * ReadText, and that on Locate.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lapfield {

std::optional<std::string> Assets::Locate(std::string_view file) const {
    // The first match wins, so a file in an earlier folder hides one of the same path in a later
    // folder.
    for (const std::string& folder : folders_) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored))
            return path.string();
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view file) const {
    const auto path = Locate(file);
    if (!path)
        return std::nullopt;
    std::ifstream stream(*path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::optional<Data> Assets::ReadYaml(std::string_view file) const {
    const auto text = ReadText(file);
    return text ? Data::FromYaml(*text, file) : std::nullopt;
}

} // namespace lapfield
