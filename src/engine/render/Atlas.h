// What drawing needs of the device: one texture that holds the pictures of sprites and letters, and the font's widths.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace lapfield {

struct Sprite;

struct GlyphPicture {
    Rect uv;
    Rect box; ///< In ems, from the pen's place on the baseline.
};

/// Places in the atlas are texels, with `min` at a picture's bottom left. They hold for one draw list.
class Atlas {
public:
    /// Every picture has this many clear texels around it, which a shape may include to get a smooth edge.
    static constexpr float MARGIN = 1.0f;

    virtual ~Atlas() = default;

    /// Both give nothing when there is nothing to show.
    [[nodiscard]] virtual std::optional<Rect> SpritePicture(const Sprite& sprite, float pixelsWide) = 0;
    [[nodiscard]] virtual std::optional<GlyphPicture> Glyph(char32_t letter, float pixelsPerEm, float outlineEms) = 0;

    [[nodiscard]] virtual Vec2 WhiteTexel() const = 0;

    /// How many ems the pen moves on from a letter, given the next one or 0.
    [[nodiscard]] virtual float Advance(char32_t letter, char32_t next) = 0;
};

} // namespace lapfield
