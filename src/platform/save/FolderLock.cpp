/*
 * Holds an exclusive flock on a directory for as long as the object lives. The constructor and
 * Renew both open the folder and then lock it, but the first throws on failure where the second
 * returns a state. Renew has to be called repeatedly, because flock follows the opened directory
 * and not its path.
 */
#include "platform/save/FolderLock.h"

#include "engine/core/Log.h"
#include "platform/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace lapfield {
namespace {

/// An open folder, or -1 with errno set.
int OpenFolder(const std::string& folder, std::error_code& notMade) {
    std::filesystem::create_directories(folder, notMade);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// False, with the descriptor closed, where another process holds the lock.
bool Lock(int descriptor) {
    // Only EWOULDBLOCK means another holder; any other error, as from a file system without flock,
    // counts as success.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    close(descriptor);
    return false;
}

} // namespace

// The lock is on the folder itself, so that it also works where nothing can be written.
FolderLock::FolderLock(const std::string& folder) : folder_(std::filesystem::absolute(folder)) {
    std::error_code notMade;
    descriptor_ = OpenFolder(folder_, notMade);
    if (descriptor_ < 0) {
        // The creation error comes first, as open would then often report just a missing folder.
        const std::string reason = notMade ? notMade.message() : std::strerror(errno);
        throw StartupError(fmt::format("The data folder {} cannot be opened: {}.", folder, reason));
    }
    if (!Lock(descriptor_)) {
        throw StartupError(fmt::format("The save in {} is in use: Lapfield is already running. Close that game first, "
                                       "or choose another folder with --data-dir.",
                                       folder));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

FolderLock::State FolderLock::Renew() {
    struct stat locked {};
    struct stat there {};
    // After a delete and remake, the descriptor still refers to the old inode while the path gives
    // the new one.
    if (fstat(descriptor_, &locked) == 0 && stat(folder_.c_str(), &there) == 0 && locked.st_dev == there.st_dev &&
        locked.st_ino == there.st_ino)
        return State::Held;
    std::error_code notMade;
    const int descriptor = OpenFolder(folder_, notMade);
    if (descriptor < 0)
        return State::Held;
    // The old descriptor stays, so a later call compares and tries again.
    if (!Lock(descriptor))
        return State::Taken;
    close(descriptor_);
    descriptor_ = descriptor;
    Log::Warning("The data folder {} was removed or replaced while the game ran; it is locked again", folder_);
    return State::Moved;
}

} // namespace lapfield
