// The root of the interface: a rectangle 750 units wide that exactly covers the screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

class Canvas : public Component {
public:
    static constexpr float WIDTH = 750.0f;
    /// The height on the phone that the interface is laid out for. A longer screen has a taller canvas.
    static constexpr float PHONE_HEIGHT = 1334.0f;

    /// The UI camera is orthographic and looks along z from the origin; these are its world units.
    static constexpr float HALF_HEIGHT = 5.0f;
    static constexpr float DEPTH = 100.0f;

    void FitScreen();

    /// In canvas units: the screen's height at a width of 750.
    [[nodiscard]] static float Height();

    /// The world length of one canvas unit.
    [[nodiscard]] static float Unit();

    /// In pixels.
    [[nodiscard]] static Vec2 ScreenSize();

    /// Between screen pixels and world points on the canvas's plane.
    [[nodiscard]] static Vec3 ScreenToWorld(Vec2 screenPoint);
    [[nodiscard]] static Vec2 WorldToScreen(Vec3 worldPoint);

    /// A screen point in the own space of a UI object.
    [[nodiscard]] static Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);

    /// The pixels that a UI object's rectangle spans.
    [[nodiscard]] static Rect ScreenRect(const Object& object);

    /// Arranges the grids and scroll views that are shown. Call it before reading or drawing rectangles.
    static void UpdateLayout();

protected:
    void Load(Fields& /*fields*/) override { FitScreen(); }
};

} // namespace lapfield
