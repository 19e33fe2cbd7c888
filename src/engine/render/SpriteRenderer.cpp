/*
 * Draws a sprite as one quad spanned by two axes of its object's world matrix, and reports to a
 * Look the values that the quad is drawn from.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"
#include "engine/templates/Fields.h"

namespace lapfield {

void SpriteRenderer::Draw(Painter& painter) {
    const Mat4& matrix = painter.Matrix();
    const Vec2 half = size * 0.5f;
    // The matrix columns carry the object's scale, so a size of (2, 1) reaches 1 and 0.5 scaled
    // units from the centre.
    painter.DrawQuad(Vec3(matrix[3]), Vec3(matrix[0]) * half.x, Vec3(matrix[flat ? 2 : 1]) * half.y, color, brush);
}

bool SpriteRenderer::Describe(Look& look) const {
    look.Add(brush.sprite);
    look.Add(brush.blend);
    look.Add(brush.order);
    look.Add(color);
    look.Add(size);
    look.Add(flat);
    return true;
}

void SpriteRenderer::Load(Fields& fields) {
    fields.Read("sprite", brush.sprite);
    fields.Read("color", color);
    fields.Read("size", size);
    fields.Read("flat", flat);
    fields.Read("blend", brush.blend);

    // What lies on the ground belongs under whatever else is see-through.
    brush.order = flat ? -1 : 0;
    // This comes after the default that depends on `flat`, so that an order given in the fields
    // wins.
    fields.Read("order", brush.order);
}

} // namespace lapfield
