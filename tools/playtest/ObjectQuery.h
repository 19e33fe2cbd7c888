// Finding and describing what the running game shows.
#pragma once

#include "engine/scene/Object.h"

namespace lapfield::ObjectQuery {

/// The object's slash path ends with these whole names.
[[nodiscard]] bool Matches(const Object& object, std::string_view path);

/// The shown objects whose slash path ends with these whole names, parents first.
[[nodiscard]] std::vector<Object*> AllShown(std::string_view path);

/// The first match, or for "Path[2]" the third. Null if there is none.
[[nodiscard]] Object* FindShown(std::string_view path);

/// Pixels from the bottom left. An object that is no rectangle gives a point: its collider's centre, or its position.
[[nodiscard]] Rect ScreenRect(const Object& object);

/// A line for each shown object from `top` down: its path, left, top, width and height, and a label's text.
[[nodiscard]] std::string Tree(Object& top);

/// Line breaks become "\n".
[[nodiscard]] std::string OnOneLine(std::string text);

} // namespace lapfield::ObjectQuery
