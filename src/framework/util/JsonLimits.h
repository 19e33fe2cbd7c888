// Keeps JSON that comes from outside within what the parser can take.
#pragma once

#include <algorithm>
#include <string_view>

namespace lapfield {

/// An object that keeps its members in order copies them recursively as it grows, and searches them one by one. So deep
/// nesting overflows the stack, and very many members stall the game. Counting the punctuation bounds both.
[[nodiscard]] inline bool IsWithinJsonLimits(std::string_view text) {
    constexpr int MAX_CONTAINERS = 500;
    constexpr int MAX_MEMBERS = 5000;
    return std::ranges::count(text, '{') + std::ranges::count(text, '[') <= MAX_CONTAINERS &&
           std::ranges::count(text, ':') <= MAX_MEMBERS;
}

} // namespace lapfield
