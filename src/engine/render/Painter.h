// What a Drawable draws with. Everything is faded by the groups above the object, and culled when off screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <span>

namespace lapfield {

class Atlas;
class Mesh;
struct Sprite;

/// How quads and strips are filled. They are unlit and have two sides.
struct Brush {
    const Sprite* sprite = nullptr; ///< Null for plain colour.
    Blend blend = Blend::Transparent;
    int order = 0; ///< As Material::order.
};

/// One cross-section of a strip, in world space. The sprite's top edge runs along `left`.
struct StripPoint {
    Vec3 left{0.0f};
    Vec3 right{0.0f};
    Color color;
    float u = 0.5f; ///< From 0 at the sprite's left edge to 1 at its right.
};

/// A corner of a flat shape in the object's own space, with its place in the atlas.
struct ShapeCorner {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
};

class Painter {
public:
    virtual ~Painter() = default;

    /// From the object's space to the world.
    [[nodiscard]] virtual const Mat4& Matrix() const = 0;

    /// The product of the groups above. The painter applies it itself.
    [[nodiscard]] virtual float Alpha() const = 0;

    /// Unit vectors in world space.
    [[nodiscard]] virtual Vec3 CameraRight() const = 0;
    [[nodiscard]] virtual Vec3 CameraUp() const = 0;
    [[nodiscard]] virtual Vec3 CameraForward() const = 0;

    /// In the object's space.
    virtual void DrawMesh(const Mesh& mesh, const Material& material) = 0;

    /// A flat mesh that lies under everything else and reaches past every edge of the view. A painter that can
    /// clears the scene to its lit colour instead, which costs the rasteriser nothing.
    virtual void FillBackdrop(const Mesh& mesh, const Material& material) { DrawMesh(mesh, material); }

    /// In world space. `right` and `up` reach from the centre to the middle of an edge.
    virtual void DrawQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, const Brush& brush) = 0;
    virtual void DrawStrip(std::span<const StripPoint> points, const Brush& brush) = 0;

    /// A convex shape of the interface, textured from the atlas or plain.
    virtual void DrawShape(std::span<const ShapeCorner> corners, Color color, bool textured) = 0;
    void DrawRect(const Rect& rect, const Rect& uv, Color color, bool textured = true) {
        const ShapeCorner corners[] = {{rect.min, uv.min},
                                       {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
                                       {rect.max, uv.max},
                                       {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}};
        DrawShape(corners, color, textured);
    }

    [[nodiscard]] virtual Atlas& GetAtlas() const = 0;

    /// The pixels to rasterise for one of the object's units. Exact for an unscaled object on the canvas; otherwise
    /// it moves in steps, so that an animated object needs few pictures.
    [[nodiscard]] virtual float Resolution() const = 0;

    /// The nearest point that lies between pixels, if the object is upright on the canvas; otherwise the same point.
    [[nodiscard]] virtual Vec2 Snap(Vec2 localPoint) const = 0;
};

} // namespace lapfield
