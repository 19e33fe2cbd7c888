/*
 * Relates three spaces: screen pixels, canvas units and world units. The screen's height spans 2 *
 * HALF_HEIGHT world units, and the other conversions follow from that ratio. UpdateLayout walks
 * the scene from its root, so that rectangles are up to date before they are read.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace lapfield {
namespace {

// A screen 1000 pixels high has 100 pixels to the world unit.
float PixelsPerWorldUnit() {
    return Canvas::ScreenSize().y / (2.0f * Canvas::HALF_HEIGHT);
}

/// Children first: a scroll view needs to know how large its content has become.
void Arrange(Object& object) {
    if (!object.IsShown())
        return;
    for (int i = 0; i < object.ChildCount(); ++i)
        Arrange(object.Child(i));
    if (!object.HasRect())
        return;
    // Before the scroll view below, because a grid can change the height of its own rectangle.
    if (auto* grid = object.Get<GridLayoutGroup>())
        grid->Arrange();
    if (auto* scroll = object.Get<ScrollRect>())
        scroll->KeepInRange();
}

} // namespace

// On a screen of 750 by 1334 the height is 1334 and the scale 10 / 1334, about 0.0075, which makes
// the canvas 10 world units high. Unit gives the same number.
void Canvas::FitScreen() {
    const float height = Height();
    Owner().Layout().sizeDelta = {WIDTH, height};
    Owner().SetLocalScale(Vec3(2.0f * HALF_HEIGHT / height));
    Owner().SetPosition({0.0f, 0.0f, DEPTH});
}

float Canvas::Height() {
    return WIDTH * ScreenSize().y / ScreenSize().x;
}

float Canvas::Unit() {
    return ScreenSize().x / WIDTH / PixelsPerWorldUnit();
}

Vec2 Canvas::ScreenSize() {
    return {Engine::Get().ScreenWidth(), Engine::Get().ScreenHeight()};
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) {
    return {(screenPoint - ScreenSize() * 0.5f) / PixelsPerWorldUnit(), DEPTH};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) * PixelsPerWorldUnit() + ScreenSize() * 0.5f;
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return Vec2(object.ToLocal(ScreenToWorld(screenPoint)));
}

// Takes the bounds of all four corners, since a rotated object's minimum and maximum need not come
// from opposite corners.
Rect Canvas::ScreenRect(const Object& object) {
    const Rect local = object.LocalRect();
    const auto corner = [&object](float x, float y) { return WorldToScreen(object.ToWorld({x, y, 0.0f})); };
    Rect bounds{corner(local.min.x, local.min.y), corner(local.min.x, local.min.y)};
    for (const Vec2 point :
         {corner(local.max.x, local.min.y), corner(local.min.x, local.max.y), corner(local.max.x, local.max.y)})
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

void Canvas::UpdateLayout() {
    Arrange(Engine::Get().GetScene().Root());
}

} // namespace lapfield
