/*
 * Makes a uniquely named folder under the system's temporary directory, writes and reads files in
 * it by relative name, and removes it on destruction.
 */
#include "playtest/TempFolder.h"

#include "engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lapfield {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "lapfield-XXXXXX") {
    // mkdtemp replaces the six X in place, so path_ holds the real name from here on.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure without throwing filesystem_error, which in
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view content) const {
    const std::filesystem::path path = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string TempFolder::Read(std::string_view file) const {
    return Assets({path_}).ReadText(file).value_or("");
}

} // namespace lapfield
