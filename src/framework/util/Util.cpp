/*
 * Looks up label texts by key and moves objects along one axis, reading the other coordinates back
 * so that they stay as they are.
 */
#include "framework/util/Util.h"

#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"

namespace lapfield::Util {

void SetText(Text& text, std::string_view key) {
    text.SetText(RefLanguage::GetValue(key));
}

void SetRectPosX(Object& object, float x) {
    object.SetAnchoredPosition({x, object.AnchoredPosition().y});
}

void SetRectPosY(Object& object, float y) {
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

void SetPosX(Object& object, float x) {
    // The whole vector is copied and written back, which keeps y and z.
    Vec3 position = object.LocalPosition();
    position.x = x;
    object.SetLocalPosition(position);
}

} // namespace lapfield::Util
