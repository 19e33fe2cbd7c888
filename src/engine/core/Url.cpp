/*
 * Makes a path absolute and percent-escapes it byte by byte, so a space becomes %20 and a UTF-8
 * character several escapes.
 */
#include "engine/core/Url.h"

#include <fmt/core.h>

#include <filesystem>

namespace lapfield {

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(path).string()) {
        if (byte <= ' ' || byte > '~' || byte == '%' || byte == '?' || byte == '#')
            url += fmt::format("%{:02X}", byte);
        else
            url += static_cast<char>(byte);
    }
    return url;
}

} // namespace lapfield
