// Where the key-value store is kept between runs.
#pragma once

#include "engine/core/Strings.h"

#include <cstdint>
#include <variant>

namespace lapfield {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = StringMap<StoredValue>;

/// Written as one transaction.
struct SaveChanges {
    bool deleteAllFirst = false;
    StoredValues values;
};

/// Why what is committed does not reach the disk, for the player to be told.
enum class SaveTrouble {
    None,
    ReadOnly, ///< The file or its folder may not be written.
    DiskFull,
    InUse,   ///< Another game has taken the folder.
    Refused, ///< Any other failure of the disk.
};

class SaveFile {
public:
    virtual ~SaveFile() = default;

    [[nodiscard]] virtual StoredValues Load() = 0;

    /// Returns at once; the changes are written in the background, in the order they were given.
    virtual void Commit(SaveChanges changes) = 0;

    /// Returns when everything committed is on disk, or has failed to get there.
    virtual void Flush() = 0;

    /// None while what is committed gets to disk, or has only just failed in a way that may pass by itself.
    [[nodiscard]] virtual SaveTrouble Trouble() const { return SaveTrouble::None; }
};

} // namespace lapfield
