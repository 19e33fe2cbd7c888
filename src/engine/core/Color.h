// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace lapfield {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "RRGGBB" or "RRGGBBAA".
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view hex);
    [[nodiscard]] static Color Mix(Color from, Color to, float fraction);

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace lapfield
