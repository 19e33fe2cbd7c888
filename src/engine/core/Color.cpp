/*
 * Converts hex text to a colour and blends two colours channel by channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace lapfield {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" is refused. Eight
    // digits just fill the 32 bits.
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get full alpha: "FF8000" becomes FF8000FF, which gives red 1, green 128/255, blue
    // 0 and alpha 1.
    if (hex.size() == 6)
        bits = bits << 8U | 0xFFU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The fraction is not clamped; outside 0 to 1 it extrapolates.
Color Color::Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

} // namespace lapfield
