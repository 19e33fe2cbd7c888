// The key-value store that holds all progress: read and written in memory, committed between steps.
#pragma once

#include "engine/device/SaveFile.h"

namespace lapfield {

class Store {
public:
    explicit Store(SaveFile& file);

    /// A missing key gives `fallback`. So does a value that is not of the type asked for, with an error in the log.
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] const StoredValue* Find(std::string_view key) const;

    void Set(std::string_view key, StoredValue value);

    /// Deletes every key and ignores all later writes, so that the next start is a fresh install.
    void WipeAndSeal();

    /// Hands the changed keys to the save file as one transaction.
    void Commit();

    /// Commits and waits for the disk.
    void Flush();

private:
    struct Entry {
        StoredValue value;
        bool changed = false;
    };

    SaveFile& file_;
    StringMap<Entry> entries_;
    std::vector<std::pair<const std::string, Entry>*> changed_;
    bool sealed_ = false;
};

} // namespace lapfield
