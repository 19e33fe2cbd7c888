/*
 * Draws a label from a layout that is kept until the text, the style or the rectangle differs from
 * what it was made for. The colours are not compared, so a fade needs no new layout. Tags are
 * resolved in the layout, and drawing only walks its items, once for the outlines and once for the
 * letters and sprites.
 */
#include "engine/ui/Text.h"

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/TextLayout.h"

namespace lapfield {
namespace {

constexpr float DEFAULT_OUTLINE_EMS = 0.11f;

/// The outline sits lower than its letters by this much of its width, like the lip of a button.
constexpr float OUTLINE_DROP = 0.3f;

void DrawLetter(Painter& painter, char32_t letter, Vec2 pen, float size, float pixelsPerEm, float outlineEms,
                Color color) {
    // A letter without a picture is skipped. The box is in ems, so the font size scales it.
    if (const std::optional<GlyphPicture> glyph = painter.GetAtlas().Glyph(letter, pixelsPerEm, outlineEms))
        painter.DrawRect({pen + glyph->box.min * size, pen + glyph->box.max * size}, glyph->uv, color);
}

void DrawSprite(Painter& painter, const Sprite& sprite, Vec2 pen, float size, float alpha) {
    const Rect box = TextLayout::SpriteBox(sprite);
    const Rect rect{pen + box.min * size, pen + box.max * size};
    if (const auto uv = painter.GetAtlas().SpritePicture(sprite, rect.Size().x * painter.Resolution()))
        painter.DrawRect(rect, *uv, Color().WithAlpha(alpha));
}

} // namespace

void Text::Draw(Painter& painter) {
    const Rect rect = Owner().LocalRect();
    if (!layout_ || !layout_->IsFor(text_, style, rect))
        layout_ = std::make_shared<TextLayout>(text_, style, rect, painter.GetAtlas());
    const float size = layout_->FontSize();
    const float pixelsPerEm = size * painter.Resolution();
    // Only the height is snapped. Across, each letter keeps its exact place, so the spacing is not
    // rounded letter by letter.
    const auto pen = [&painter](const TextLayout::Item& item) { return Vec2(item.pen.x, painter.Snap(item.pen).y); };

    // All outlines come first, or each would cut into the letter before it.
    if (style.outlineWidth > 0.0f) {
        // Dividing by the size before shrinking makes the outline shrink too: 3.3 at size 30 is
        // 0.11 em, so at a shrunk size of 20 it is 2.2 wide.
        const float ems = style.outlineWidth / style.fontSize;
        const Vec2 drop(0.0f, ems * size * OUTLINE_DROP);
        const Color faded = outlineColor.WithAlpha(outlineColor.a * color.a);
        for (const TextLayout::Item& item : layout_->Items()) {
            if (!item.sprite)
                DrawLetter(painter, item.letter, pen(item) - drop, size, pixelsPerEm, ems, faded);
        }
    }
    for (const TextLayout::Item& item : layout_->Items()) {
        // A colour from a tag replaces the label's own but is still faded by its alpha, so the
        // whole label fades as one.
        const Color own = item.color ? item.color->WithAlpha(item.color->a * color.a) : color;
        if (item.sprite)
            DrawSprite(painter, *item.sprite, pen(item), size, color.a);
        else
            DrawLetter(painter, item.letter, pen(item), size, pixelsPerEm, 0.0f, own);
    }
}

// Covers the label's fields that Draw depends on. A new field that changes the picture belongs
// here too.
bool Text::Describe(Look& look) const {
    look.Add(Owner().LocalRect());
    look.Add(std::string_view(text_));
    look.Add(color);
    look.Add(outlineColor);
    look.Add(style.fontSize);
    look.Add(style.align);
    look.Add(style.verticalAlign);
    look.Add(style.wrap);
    look.Add(style.outlineWidth);
    look.Add(style.sprites.size());
    for (const Sprite* sprite : style.sprites)
        look.Add(sprite);
    return true;
}

void Text::Load(Fields& fields) {
    fields.Read("text", text_);
    fields.Read("color", color);
    fields.Read("fontSize", style.fontSize);
    fields.Read("align", style.align);
    fields.Read("verticalAlign", style.verticalAlign);
    fields.Read("wrap", style.wrap);
    fields.Read("sprites", style.sprites);
    // This default needs the font size read above: size 40 gives 4.4. The explicit width is read
    // after it so that it can replace it.
    if (fields.Read("outline", outlineColor))
        style.outlineWidth = style.fontSize * DEFAULT_OUTLINE_EMS;
    fields.Read("outlineWidth", style.outlineWidth);
}

} // namespace lapfield
