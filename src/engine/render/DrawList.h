// One frame as triangles that are already lit, projected and ordered, so that a device draws it in a handful of calls.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lapfield {

class Atlas;

struct Vertex {
    Vec4 position; ///< In clip space.
    Vec2 uv;

    /// Premultiplied, so an alpha of 0 adds light. In a solid batch the alpha says how much the surface glows.
    std::array<std::uint8_t, 4> color;
};

enum class Surface {
    Solid,      ///< Replaces what is behind it, and hides what is drawn behind it later.
    SeeThrough, ///< Blended, and hidden by solids in front of it.
    Flat,       ///< Blended over everything.
};

struct DrawState {
    Surface surface = Surface::Solid;
    bool textured = false;
    Rect clip; ///< Screen pixels.

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int first = 0;
    int count = 0;
};

struct DrawList {
    /// Replaces the contents with what the running engine shows now.
    void Build(Atlas& atlas);

    std::vector<Vertex> vertices; ///< Three to a triangle.
    Color background;
    std::vector<Batch> scene;
    float glow = 0.0f;

    /// Labels and the interface. They come after the glow, and their edges need no multisampling.
    std::vector<Batch> overlay;

    /// Where Build gathers the vertices. It is kept so that a frame need not allocate megabytes.
    std::vector<Vertex> unsorted;
};

} // namespace lapfield
