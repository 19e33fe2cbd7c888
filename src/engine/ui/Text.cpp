#include "engine/ui/Text.h"

#include "engine/render/Sprite.h"
#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

constexpr float DEFAULT_OUTLINE_EMS = 0.11f;

} // namespace

void Text::Draw(Painter& /*painter*/) {}

void Text::Load(Fields& fields) {
    fields.Read("text", text_);
    fields.Read("color", color);
    fields.Read("fontSize", style.fontSize);
    fields.Read("align", style.align);
    fields.Read("verticalAlign", style.verticalAlign);
    fields.Read("wrap", style.wrap);
    fields.Read("sprites", style.sprites);
    if (fields.Read("outline", outlineColor))
        style.outlineWidth = style.fontSize * DEFAULT_OUTLINE_EMS;
    fields.Read("outlineWidth", style.outlineWidth);
}

} // namespace lapfield
