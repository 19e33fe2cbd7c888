/*
 * Finds objects by the end of their slash path and works out where they are on the screen. Paths
 * are split into names and compared from the object upwards, and the searches go through the whole
 * scene but take only shown objects. Positions come from the canvas for interface objects and
 * through the main camera for the rest, after the layout has been brought up to date.
 */
#include "playtest/ObjectQuery.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace lapfield::ObjectQuery {
namespace {

// Compares the last name with the object, the one before it with its parent, and so on.
// "btnWait/imgNew" fits an imgNew directly under a btnWait, and a path longer than the chain of
// parents fits nothing.
bool EndsWith(const Object& object, const std::vector<std::string_view>& names) {
    const Object* at = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name, at = at->Parent()) {
        if (!at || at->Name() != *name)
            return false;
    }
    return true;
}

bool IsInterface(const Object& object) {
    // The nearest layer set on the object or above it decides, and on one object the layer goes
    // before the canvas.
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at->OwnLayer() != Layer::Inherit)
            return at->OwnLayer() == Layer::UI;
        if (at->Get<Canvas>())
            return true;
    }
    return false;
}

Rect RectThrough(const Camera* camera, const Object& object) {
    if (IsInterface(object) || !camera)
        return Canvas::ScreenRect(object);
    const auto* collider = object.Get<BoxCollider>();
    const Vec2 point = camera->WorldToScreen(object.ToWorld(collider ? collider->centre : Vec3(0.0f)));
    // A point has no width or height, so callers that ask for more than one pixel pass over such
    // objects.
    return {point, point};
}

std::string Describe(const Object& object, const Camera* camera) {
    const Rect rect = RectThrough(camera, object);
    // Rects count up from the bottom and the line counts down from the top. On a screen 1000 high,
    // a rect from (10, 850) to (110, 950) prints as 10 50 100 100.
    const float top = static_cast<float>(Engine::Get().ScreenHeight()) - rect.max.y;
    const Vec4 pixels = glm::round(Vec4(rect.min.x, top, rect.Size())) + 0.0f; // Adding zero turns -0 into 0.
    std::string line =
        fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", object.Path(), pixels.x, pixels.y, pixels.z, pixels.w);
    if (const auto* label = object.Get<Text>())
        line += fmt::format(" \"{}\"", OnOneLine(label->GetText()));
    return line;
}

} // namespace

bool Matches(const Object& object, std::string_view path) {
    // The plain comparison of the ending spares splitting the path for objects that cannot match.
    return path.ends_with(object.Name()) && EndsWith(object, Split(path, '/'));
}

std::vector<Object*> AllShown(std::string_view path) {
    const auto names = Split(path, '/');
    std::vector<Object*> matches;
    Engine::Get().GetScene().Root().ForEach([&](Object& object) {
        if (object.IsShown() && EndsWith(object, names))
            matches.push_back(&object);
    });
    return matches;
}

Object* FindShown(std::string_view path) {
    std::optional<int> index = 0;
    // For "btnA[2]" the bracket is at 4 and the size is 7, so one character from 5 is read as the
    // index and the path becomes "btnA".
    if (const std::size_t open = path.rfind('['); open != path.npos && path.ends_with(']')) {
        index = ParseNumber<int>(path.substr(open + 1, path.size() - open - 2));
        path = path.substr(0, open);
    }
    const auto matches = AllShown(path);
    // The index counts shown matches in the whole scene, not siblings. One that is negative, too
    // large or not a number gives null and not the first match.
    return index && *index >= 0 && *index < std::ssize(matches) ? matches[*index] : nullptr;
}

Rect ScreenRect(const Object& object) {
    Canvas::UpdateLayout();
    return RectThrough(Camera::Main(), object);
}

std::string Tree(Object& top) {
    Canvas::UpdateLayout();
    const Camera* camera = Camera::Main();
    std::vector<std::string> lines;
    top.ForEach([&](const Object& object) {
        // The parent test leaves out the scene's root.
        if (object.IsShown() && object.Parent())
            lines.push_back(Describe(object, camera));
    });
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string OnOneLine(std::string text) {
    // The search goes on from the backslash just written. The text put in holds no line break, so
    // the loop comes to an end.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;)
        text.replace(at, 1, "\\n");
    return text;
}

} // namespace lapfield::ObjectQuery
