// Flat-shaded triangles with coloured corners.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lapfield {

struct MeshVertex {
    Vec3 position{0.0f};
    Color color;
    float emissive = 0.0f; ///< At 1 the colour ignores the lighting, and shines under a GlowEffect.
};

struct Triangle {
    std::array<MeshVertex, 3> corners;
    Vec3 normal{0.0f};
};

class Mesh {
public:
    /// Only the front is drawn: the side that cross(b - a, c - a) points to, from which the corners run clockwise.
    /// A triangle without area is dropped.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color, float emissive = 0.0f);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, float emissive = 0.0f);

    /// Adds a moved copy of another mesh. A mirroring matrix keeps the fronts outside.
    void Append(const Mesh& other, const Mat4& matrix);

    /// Gives back the room held for more triangles, once the mesh is complete.
    void Trim() { triangles_.shrink_to_fit(); }

    [[nodiscard]] const std::vector<Triangle>& Triangles() const { return triangles_; }

    /// The corners of the box around all triangles.
    [[nodiscard]] Vec3 Min() const { return min_; }
    [[nodiscard]] Vec3 Max() const { return max_; }

    /// Unique to these contents among all meshes: it changes whenever a triangle is added, and a copy shares it.
    [[nodiscard]] std::uint64_t Version() const { return version_; }

private:
    [[nodiscard]] static std::uint64_t NextVersion();

    std::uint64_t version_ = NextVersion();
    std::vector<Triangle> triangles_;
    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
};

} // namespace lapfield
