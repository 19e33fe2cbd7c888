// Small shared operations on scene objects and labels.
#pragma once

#include "engine/scene/Object.h"

namespace lapfield {
class Text;
}

namespace lapfield::Util {

template <class T>
T& AddMissingComponent(Object& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

/// Shows the key's text in the current language.
void SetText(Text& text, std::string_view key);

/// Each replaces one coordinate: of the anchored position, or for SetPosX of the local position.
void SetRectPosX(Object& object, float x);
void SetRectPosY(Object& object, float y);
void SetPosX(Object& object, float x);

} // namespace lapfield::Util
