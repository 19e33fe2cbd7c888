// Addresses of local files.
#pragma once

#include <string>

namespace lapfield {

/// The `file:` address of a path, with everything escaped that means something in an address.
[[nodiscard]] std::string FileUrl(const std::string& path);

} // namespace lapfield
