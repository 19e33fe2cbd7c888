// Keeps a second game out of a data folder. The system lifts the lock when the process ends, however it ends.
#pragma once

#include <string>

namespace lapfield {

class FolderLock {
public:
    /// Makes the folder if need be. Throws a StartupError if it cannot be opened or another game holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class State {
        Held,  ///< The lock is on the folder at its path.
        Moved, ///< That folder was removed or replaced since; it is made again if need be, and locked now.
        Taken, ///< Another game holds the folder at the path now.
    };

    /// Where the folder at the path cannot be made or opened, the lock stays where it was: nothing can be written
    /// there either.
    [[nodiscard]] State Renew();

private:
    std::string folder_;
    int descriptor_;
};

} // namespace lapfield
