/*
 * Gathers triangles, with their normals, bounding box and version kept in step, as all the adding
 * methods end in the first AddTriangle.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace lapfield {

std::uint64_t Mesh::NextVersion() {
    // Models are built on loading threads too.
    static std::atomic<std::uint64_t> last{0};
    // One atomic step, so two threads can't get the same number. The first is 1, which leaves 0
    // for no mesh.
    return ++last;
}

void Mesh::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(normal);
    // Written as a negation so that a NaN length is dropped too.
    if (!(length > 0.0f))
        return;
    // Otherwise the box would always include the origin.
    if (triangles_.empty())
        min_ = max_ = a.position;
    version_ = NextVersion();
    triangles_.push_back({{a, b, c}, normal / length});
    for (const MeshVertex& corner : triangles_.back().corners) {
        min_ = glm::min(min_, corner.position);
        max_ = glm::max(max_, corner.position);
    }
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color, float emissive) {
    AddTriangle({a, color, emissive}, {b, color, emissive}, {c, color, emissive});
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, float emissive) {
    AddTriangle(a, b, c, color, emissive);
    AddTriangle(a, c, d, color, emissive);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const bool mirrored = glm::determinant(matrix) < 0.0f;
    for (const Triangle& triangle : other.triangles_) {
        auto corners = triangle.corners;
        for (MeshVertex& corner : corners)
            corner.position = TransformPoint(matrix, corner.position);
        // Mirroring reverses the winding, so two corners are swapped before the normal is worked
        // out anew.
        AddTriangle(corners[0], corners[mirrored ? 2 : 1], corners[mirrored ? 1 : 2]);
    }
}

} // namespace lapfield
