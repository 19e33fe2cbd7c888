/*
 * Forwards typed reads and writes to the engine's Store and keeps no state of its own; flags
 * travel through the int pair, so a flag and an int under one key are the same entry.
 */
#include "framework/storage/LocalSave.h"

#include "engine/Engine.h"
#include "engine/Store.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace lapfield::LocalSave {

int GetInt(std::string_view key, int defaultValue) {
    return Engine::Get().GetStore().GetInt(key, defaultValue);
}

// The default is clamped like a stored value: with a range of 1 to 5, a missing key and a default
// of 0 give 1 and a logged error. The store keeps what it had. `lowest` must not exceed `highest`,
// or std::clamp is undefined.
int GetIntIn(std::string_view key, int defaultValue, int lowest, int highest) {
    const int stored = GetInt(key, defaultValue);
    const int taken = std::clamp(stored, lowest, highest);
    if (taken != stored)
        Log::Error("The stored {} is {}, beyond {} to {}: it is taken as {}", key, stored, lowest, highest, taken);
    return taken;
}

void SetInt(std::string_view key, int value) {
    Engine::Get().GetStore().Set(key, std::int64_t{value});
}

float GetFloat(std::string_view key, float defaultValue) {
    return Engine::Get().GetStore().GetFloat(key, defaultValue);
}

void SetFloat(std::string_view key, float value) {
    Engine::Get().GetStore().Set(key, double{value});
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::Get().GetStore().GetString(key, defaultValue);
}

void SetString(std::string_view key, std::string value) {
    Engine::Get().GetStore().Set(key, std::move(value));
}

bool GetBool(std::string_view key, bool defaultValue) {
    // A stored 2 reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

} // namespace lapfield::LocalSave
