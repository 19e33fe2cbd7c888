// The atlas on the device: pictures are rasterised when first asked for, and stacked in one texture.
#pragma once

#include "engine/render/Atlas.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Typeface.h"

#include <set>

namespace lapfield {

class TextureAtlas : public Atlas {
public:
    TextureAtlas();

    [[nodiscard]] bool IsUsable() const { return typeface_.IsUsable(); }
    void Bind() const { texture_->Bind(); }
    [[nodiscard]] int Side() const { return side_; }

    /// Call it after building a draw list. True when a picture found no room and room has been made: the list is then
    /// void and must be built again. It gives false after a few rounds, whatever the list asks for.
    [[nodiscard]] bool MakeRoom();

    [[nodiscard]] std::optional<Rect> SpritePicture(const Sprite& sprite, float pixelsWide) override;
    [[nodiscard]] std::optional<GlyphPicture> Glyph(char32_t letter, float pixelsPerEm, float outlineEms) override;
    [[nodiscard]] Vec2 WhiteTexel() const override { return white_; }
    [[nodiscard]] float Advance(char32_t letter, char32_t next) override { return typeface_.Advance(letter, next); }

private:
    void Reset(int side);

    /// Takes the lowest free place for a picture, and gives its bottom left corner.
    [[nodiscard]] std::optional<glm::ivec2> TakePlace(int width, int height);
    [[nodiscard]] std::optional<Rect> Add(const Bitmap& bitmap);
    [[nodiscard]] std::optional<Rect> AddSprite(const Sprite& sprite, int width);
    [[nodiscard]] std::optional<GlyphPicture> AddGlyph(char32_t letter, int size, float outlineEms);

    Typeface typeface_;
    std::optional<Texture> texture_;
    int side_ = 0;
    int maxSide_ = 0;
    Vec2 white_{0.0f};
    std::vector<int> columnTops_; ///< How far each column of the texture is filled.
    bool overflowed_ = false;
    int listsSinceReset_ = 0;

    /// Scales every picture. It drops below 1, for a while, when a single frame does not fit the largest texture.
    float detail_ = 1.0f;

    std::map<std::pair<std::size_t, int>, std::optional<Rect>> sprites_;
    std::map<std::tuple<char32_t, int, int>, std::optional<GlyphPicture>> glyphs_;
    std::set<std::size_t> unreadable_;
};

} // namespace lapfield
