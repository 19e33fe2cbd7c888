#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    RectLayout& layout = Owner().Layout();
    layout.anchorMax = layout.anchorMin;
    layout.sizeDelta = sprite_->size;
}

void Image::Draw(Painter& /*painter*/) {}

void Image::Load(Fields& fields) {
    fields.Read("sprite", sprite_);
    fields.Read("color", color);
    fields.Read("fill", fill);
    fields.Read("fillAmount", fillAmount);
    fields.Read("preserveAspect", preserveAspect);
    if (!Owner().HasRect())
        SetNativeSize();
}

} // namespace lapfield
