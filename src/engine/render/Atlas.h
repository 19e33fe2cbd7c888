// What drawing needs of the device: one texture that holds the pictures of sprites and letters, and the font's widths.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lapfield {

struct Sprite;

struct GlyphPicture {
    Rect uv;
    Rect box; ///< In ems, from the pen's place on the baseline.
};

/// Stands for one picture of the atlas, while the atlas's generation lasts.
using PictureUse = void*;

/// Places in the atlas are texels, with `min` at a picture's bottom left. They hold for one draw list, and for the
/// lists after it while the generation stays the same.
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

    /// Changes whenever the atlas may answer the same question otherwise than before: a drawing kept from an older
    /// generation may point at the wrong texels.
    [[nodiscard]] virtual std::uint64_t Generation() const = 0;

    /// Until called with null, each picture given is noted there, so that a drawing kept from it can say later that it
    /// still shows that picture.
    virtual void NoteUses(std::vector<PictureUse>* uses) = 0;

    /// The list being built shows these pictures, noted in this generation, as if it had asked for them again.
    virtual void Reuse(std::span<const PictureUse> uses) = 0;
};

} // namespace lapfield
