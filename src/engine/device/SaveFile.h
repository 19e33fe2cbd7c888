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

class SaveFile {
public:
    virtual ~SaveFile() = default;

    [[nodiscard]] virtual StoredValues Load() = 0;

    /// Returns at once; the changes are written in the background, in the order they were given.
    virtual void Commit(SaveChanges changes) = 0;

    /// Returns when everything committed is on disk, or has failed to get there.
    virtual void Flush() = 0;
};

} // namespace lapfield
