/*
 * Gives tests a folder of their own that is removed with its object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lapfield {

std::string ShippedAssets() {
    return LAPFIELD_SOURCE_DIR "/assets";
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "lapfield-test-XXXXXX") {
    // Replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code this reports failure without throwing, as a destructor must.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view content) const {
    const std::filesystem::path path = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace lapfield
