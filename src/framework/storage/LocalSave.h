// The typed door to the key-value store. Reading a missing key gives the default and writes nothing.
#pragma once

#include "engine/core/Names.h"

#include <type_traits>

namespace lapfield::LocalSave {

[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

/// A stored count that the game can only have kept within `lowest` and `highest`. One beyond them was not written by
/// the game: it is logged, and read as the nearer of the two.
[[nodiscard]] int GetIntIn(std::string_view key, int defaultValue, int lowest, int highest);

[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetFloat(std::string_view key, float value);

[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string value);

/// A flag is stored as 1 or 0, and only a 1 reads as true.
[[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

/// The key is the member's name.
template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
[[nodiscard]] int GetInt(Enum key, int defaultValue = 0) {
    return GetInt(EnumName(key), defaultValue);
}

template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
void SetInt(Enum key, int value) {
    SetInt(EnumName(key), value);
}

} // namespace lapfield::LocalSave
