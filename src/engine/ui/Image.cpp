/*
 * Turns a rectangle, a sprite and a fill amount into quads and triangles for the painter. Draw
 * settles the final rectangle, then a bordered sprite with a horizontal fill goes to DrawSliced
 * and the rest to DrawWhole. Both ask the atlas for the picture at the pixel width it will cover,
 * and draw nothing when it gives none.
 */
#include "engine/ui/Image.h"

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

// The tighter side decides: a square of 50 in 200 by 100 has room for 4 and 2, so it is drawn at
// 100 by 100, centred.
Rect Fit(const Rect& rect, Vec2 proportions) {
    const Vec2 room = rect.Size() / proportions;
    const Vec2 half = proportions * std::min(room.x, room.y) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

/// Takes the clear texels around a picture into its quad.
void DrawWithMargin(Painter& painter, const Rect& rect, const Rect& uv, Color color) {
    // Converts the margin from texels to the rectangle's units, so that the picture itself still
    // covers exactly `rect`.
    const Vec2 margin = rect.Size() / uv.Size() * Atlas::MARGIN;
    painter.DrawRect({rect.min - margin, rect.max + margin}, {uv.min - Atlas::MARGIN, uv.max + Atlas::MARGIN}, color);
}

/// In eighths of a turn, each of which meets only one side of the rectangle.
void DrawSector(Painter& painter, const Rect& rect, const Rect& uv, float fraction, Color color, bool textured) {
    // Maps a direction, from -1 to 1 on both axes, to the matching point of the rectangle and of
    // the picture; zero is the centre.
    const auto corner = [&](Vec2 direction) {
        const Vec2 place = direction * 0.5f + 0.5f;
        return ShapeCorner{glm::mix(rect.min, rect.max, place), glm::mix(uv.min, uv.max, place)};
    };
    const auto rim = [&](float eighths) {
        const Vec2 direction(std::sin(glm::radians(eighths * 45.0f)), std::cos(glm::radians(eighths * 45.0f)));
        // Dividing by the larger component pushes the point out from the circle to the edge: at 45
        // degrees both become 1, the corner.
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A fraction of 0.3 is 2.4 eighths: two whole triangles and a third that runs from 2 to 2.4.
    const float end = fraction * 8.0f;
    for (int i = 0; static_cast<float>(i) < end; ++i) {
        const auto start = static_cast<float>(i);
        const ShapeCorner corners[] = {corner(Vec2(0.0f)), rim(start), rim(std::min(start + 1.0f, end))};
        painter.DrawShape(corners, color, textured);
    }
}

/// How much the borders must shrink to fit a size; at most 1.
float BorderScale(const Sprite& sprite, Vec2 size) {
    // Borders of 40 in a width of 20 give 0.5; in a width of 100 they give 1. Taking the smaller
    // axis for both keeps the corners in proportion.
    const Vec2 room = size / glm::max(sprite.borderMin + sprite.borderMax, size);
    return std::min(room.x, room.y);
}

void DrawSliced(Painter& painter, const Sprite& sprite, Rect rect, float fraction, Color color) {
    // Measured on the full rectangle, before the fill narrows it, so that the borders keep their
    // scale as the fill changes.
    const float scale = BorderScale(sprite, rect.Size());
    const std::optional<Rect> uv =
        painter.GetAtlas().SpritePicture(sprite, sprite.size.x * scale * painter.Resolution());
    if (!uv)
        return;
    rect.max.x = glm::mix(rect.min.x, rect.max.x, fraction);

    // A fill narrower than its two ends squeezes them, and keeps its height.
    const Vec2 borders = (sprite.borderMin + sprite.borderMax) * scale;
    // With borders of 40 in all and a filled width of 10, x shrinks to a quarter and the two ends
    // just meet. From 40 up the factor is 1.
    const Vec2 units = scale * Vec2(rect.Size().x / std::max(borders.x, rect.Size().x), 1.0f);
    const Vec2 texels = uv->Size() / sprite.size;
    const Vec2 margin = Atlas::MARGIN * units / texels;
    // Four cuts on the diagonal: outer edge, inside of each border, outer edge. Taking x from one
    // and y from another gives the 16 points of the nine quads.
    const ShapeCorner cuts[] = {{rect.min - margin, uv->min - Atlas::MARGIN},
                                {rect.min + sprite.borderMin * units, uv->min + sprite.borderMin * texels},
                                {rect.max - sprite.borderMax * units, uv->max - sprite.borderMax * texels},
                                {rect.max + margin, uv->max + Atlas::MARGIN}};
    const auto cut = [&cuts](int x, int y) {
        return ShapeCorner{{cuts[x].position.x, cuts[y].position.y}, {cuts[x].uv.x, cuts[y].uv.y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const ShapeCorner corners[] = {cut(x, y), cut(x, y + 1), cut(x + 1, y + 1), cut(x + 1, y)};
            painter.DrawShape(corners, color, true);
        }
    }
}

} // namespace

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    RectLayout& layout = Owner().Layout();
    // With the anchors together, sizeDelta alone sets the size.
    layout.anchorMax = layout.anchorMin;
    layout.sizeDelta = sprite_->size;
}

void Image::Draw(Painter& painter) {
    Rect rect = Owner().LocalRect();
    // The proportions come first, because snapping then moves the edges that are really drawn.
    if (sprite_ && preserveAspect)
        rect = Fit(rect, sprite_->size);
    rect = {painter.Snap(rect.min), painter.Snap(rect.max)};
    // Written as a negation so that a NaN also returns here. What follows divides by these sizes.
    if (!(fillAmount > 0.0f && rect.Size().x > 0.0f && rect.Size().y > 0.0f))
        return;
    const float fraction = std::min(fillAmount, 1.0f);
    if (sprite_ && sprite_->HasBorder() && fill == FillMethod::Horizontal)
        DrawSliced(painter, *sprite_, rect, fraction, color);
    else
        DrawWhole(painter, rect, fraction);
}

// Covers the values that Draw reads from this component and its object. A new field that changes
// the picture belongs here too.
bool Image::Describe(Look& look) const {
    look.Add(Owner().LocalRect());
    look.Add(sprite_);
    look.Add(color);
    look.Add(fillAmount);
    look.Add(fill);
    look.Add(preserveAspect);
    return true;
}

void Image::Load(Fields& fields) {
    fields.Read("sprite", sprite_);
    fields.Read("color", color);
    fields.Read("fill", fill);
    fields.Read("fillAmount", fillAmount);
    fields.Read("preserveAspect", preserveAspect);
    // Must follow the reading of the sprite, whose size it takes.
    if (!Owner().HasRect())
        SetNativeSize();
}

void Image::DrawWhole(Painter& painter, Rect rect, float fraction) const {
    // An empty rectangle stands for a plain colour, which needs no picture; an empty optional
    // means that the atlas gave none.
    std::optional<Rect> uv = Rect();
    if (sprite_) {
        const Vec2 stretch = rect.Size() / sprite_->size;
        // Takes the axis that is stretched more: a sprite of 100 by 50 in 200 by 200 is stretched
        // by 2 and 4, so it is requested 400 units wide and stays sharp in height.
        const float unitsWide = sprite_->size.x * std::max(stretch.x, stretch.y);
        uv = painter.GetAtlas().SpritePicture(*sprite_, unitsWide * painter.Resolution());
    }
    if (!uv)
        return;
    const bool textured = sprite_ != nullptr;
    // The comparison is exact because Draw caps the fraction at 1. A partial fill is cut inside
    // the picture, where there is no margin to include.
    if (textured && fraction == 1.0f) {
        DrawWithMargin(painter, rect, *uv, color);
    } else if (fill == FillMethod::Radial) {
        DrawSector(painter, rect, *uv, fraction, color, textured);
    } else {
        // Cuts the rectangle and the picture by the same fraction, so that the fill reveals the
        // picture without squeezing it.
        rect.max.x = glm::mix(rect.min.x, rect.max.x, fraction);
        uv->max.x = glm::mix(uv->min.x, uv->max.x, fraction);
        painter.DrawRect(rect, *uv, color, textured);
    }
}

} // namespace lapfield
