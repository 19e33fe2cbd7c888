// A model while it is being put together, before hidden faces are dropped and shadows are cast.
#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace lapfield {

/// A flat shape as (x, z) points, ordered so that it faces up.
using Outline = std::vector<Vec2>;

struct Geometry {
    struct Face {
        std::array<MeshVertex, 3> corners;
        bool isBase = false; ///< What a solid stands on: hidden, unless the solid was tipped over.
    };

    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

    /// Joins two loops of as many points with quads, from the `lower` one outwards, upwards or inwards to `upper`.
    void AddBand(std::span<const MeshVertex> lower, std::span<const MeshVertex> upper);

    /// Fills a loop that lies as `outline` does, concave or not. A base faces the other way.
    void AddCap(const Outline& outline, std::span<const MeshVertex> loop, bool isBase = false);

    /// A patch of colour inside `inner` that fades to nothing at `outer`, a loop of as many points.
    void AddSoftPatch(const Outline& inner, const Outline& outer, MeshVertex look);

    void Append(const Geometry& other, const Mat4& matrix);

    std::vector<Face> faces;
    std::vector<std::vector<Vec3>> casters; ///< Each cloud of points casts one shadow.
};

/// The same number from -1 to 1 for the same arguments, on every machine and without touching the game's chance.
[[nodiscard]] float Noise(int seed, int index);

} // namespace lapfield
