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

private:
    int descriptor_;
};

} // namespace lapfield
