// Text handling that does not depend on the device's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lapfield {

[[nodiscard]] std::string_view Trim(std::string_view text);

/// Keeps empty pieces. The pieces point into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The whole text as an int, an int64_t, a float or a double. Infinities and NaN do not count as numbers.
template <class Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text);

/// "true" or "false" in any case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A map that can be searched with a string_view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace lapfield
