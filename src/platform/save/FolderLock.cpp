#include "platform/save/FolderLock.h"

#include "platform/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace lapfield {

// The lock is on the folder itself, so that it also works where nothing can be written.
FolderLock::FolderLock(const std::string& folder) {
    std::error_code notMade;
    std::filesystem::create_directories(folder, notMade);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        const std::string reason = notMade ? notMade.message() : std::strerror(errno);
        throw StartupError(fmt::format("The data folder {} cannot be opened: {}.", folder, reason));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw StartupError(fmt::format("The save in {} is in use: Lapfield is already running. Close that game first, "
                                       "or choose another folder with --data-dir.",
                                       folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace lapfield
