// Looks into a save from outside, also while a game is writing it.
#pragma once

#include "platform/save/Database.h"
#include "playtest/TempFolder.h"

namespace lapfield {

/// Empty if the file is missing, or was caught in the middle of a write.
inline StoredValues SavedValues(const TempFolder& data, const std::string& file = "save.db") {
    try {
        return Database::Read(data.Path() + "/" + file).values;
    } catch (const DatabaseError&) {
        return {};
    }
}

} // namespace lapfield
