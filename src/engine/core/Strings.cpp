/*
 * Trims, splits, compares and parses text byte by byte, with ASCII rules alone. Trim and Split
 * return views into the caller's text, which must outlive them. The parsers trim first and give
 * nullopt unless the whole remainder fits.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lapfield {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so it is dropped here, but kept in "+-5" so that this
    // still fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects overflow, leftovers as in "12px", and the "inf" and "nan" that from_chars reads.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The template's body is visible only here, so a further number type needs its own line to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoringCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

} // namespace lapfield
