// An atlas without pixels, in which every letter is half an em wide.
#pragma once

#include "engine/render/Atlas.h"

namespace lapfield {

class FakeAtlas : public Atlas {
public:
    std::optional<Rect> SpritePicture(const Sprite& /*sprite*/, float pixelsWide) override {
        return Rect{Vec2(0.0f), Vec2(pixelsWide)};
    }
    std::optional<GlyphPicture> Glyph(char32_t /*letter*/, float pixelsPerEm, float /*outlineEms*/) override {
        return GlyphPicture{{Vec2(0.0f), Vec2(pixelsPerEm)}, {Vec2(0.0f), Vec2(0.5f)}};
    }
    [[nodiscard]] Vec2 WhiteTexel() const override { return Vec2(0.0f); }
    float Advance(char32_t /*letter*/, char32_t /*next*/) override { return 0.5f; }
};

} // namespace lapfield
