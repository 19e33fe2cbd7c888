/*
 * Collects the coloured triangles of a model. Bands, caps and soft patches all end in AddTriangle,
 * while Append copies finished faces from another geometry through a matrix. The order of a
 * triangle's corners decides which way it faces, and the code here keeps to it throughout. Noise
 * stands apart and gives repeatable numbers.
 */
#include "engine/models/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace lapfield {
namespace {

/// Positive when the three points, in this order, face up.
float Facing(Vec2 a, Vec2 b, Vec2 c) {
    // This is the y part of the cross product of the edges from `a`, with Vec2's y standing for z.
    // (0, 0), (0, 1), (1, 0) gives 1, so it faces up.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

/// The position in `left` of a corner that can be cut off without leaving the outline.
std::size_t FindEar(const Outline& outline, const std::vector<std::size_t>& left) {
    const std::size_t count = left.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[left[(i + count - 1) % count]];
        const Vec2 b = outline[left[i]];
        const Vec2 c = outline[left[(i + 1) % count]];
        const auto isCovered = [&](std::size_t other) {
            const Vec2 p = outline[other];
            // Points are compared by position, since an outline may pass through the same place
            // twice. A point on an edge counts as covering the ear.
            return p != a && p != b && p != c && Facing(a, b, p) >= 0.0f && Facing(b, c, p) >= 0.0f &&
                   Facing(c, a, p) >= 0.0f;
        };
        if (Facing(a, b, c) >= 0.0f && std::ranges::none_of(left, isCovered))
            return i;
    }
    // Without an ear the first corner is cut all the same, so that the loop in AddCap still ends.
    return 0;
}

std::vector<MeshVertex> LoopOf(const Outline& outline, const MeshVertex& look) {
    std::vector<MeshVertex> loop;
    for (const Vec2 point : outline)
        loop.push_back({look.position + Vec3(point.x, 0.0f, point.y), look.color, look.emissive});
    return loop;
}

} // namespace

void Geometry::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    // Bands may therefore narrow to a point: the triangles that collapse there are left out.
    if (a.position != b.position && b.position != c.position && c.position != a.position)
        faces.push_back({{a, b, c}});
}

void Geometry::AddBand(std::span<const MeshVertex> lower, std::span<const MeshVertex> upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddTriangle(lower[i], lower[next], upper[next]);
        AddTriangle(lower[i], upper[next], upper[i]);
    }
}

void Geometry::AddCap(const Outline& outline, std::span<const MeshVertex> loop, bool isBase) {
    const std::size_t first = faces.size();
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        const std::size_t ear = FindEar(outline, left);
        const MeshVertex& before = loop[left[(ear + left.size() - 1) % left.size()]];
        const MeshVertex& after = loop[left[(ear + 1) % left.size()]];
        // Swapping the two neighbours turns the triangle over.
        AddTriangle(isBase ? after : before, loop[left[ear]], isBase ? before : after);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (std::size_t i = first; i < faces.size(); ++i)
        faces[i].isBase = isBase;
}

void Geometry::AddSoftPatch(const Outline& inner, const Outline& outer, MeshVertex look) {
    const std::vector<MeshVertex> core = LoopOf(inner, look);
    // The core is made before this line and keeps its alpha. Only the outer loop gets 0.
    look.color.a = 0.0f;
    AddBand(LoopOf(outer, look), core);
    AddCap(inner, core);
}

void Geometry::Append(const Geometry& other, const Mat4& matrix) {
    // A mirroring matrix turns the corner order round, so two corners are swapped to keep the face
    // looking outwards.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0.0f;
    // `other` must not be this geometry, as a vector cannot insert a range of itself.
    const auto added = faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    for (Face& face : std::span(added, faces.end())) {
        for (MeshVertex& corner : face.corners)
            corner.position = TransformPoint(matrix, corner.position);
        if (mirrors)
            std::swap(face.corners[1], face.corners[2]);
    }
    for (const std::vector<Vec3>& caster : other.casters) {
        for (Vec3& point : casters.emplace_back(caster))
            point = TransformPoint(matrix, point);
    }
}

float Noise(int seed, int index) {
    // Unsigned numbers wrap in the same way everywhere. Without the 1, seed 0 and index 0 would
    // stay 0 through all the mixing below.
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9E3779B9U + static_cast<std::uint32_t>(index) + 1U;
    for (const std::uint32_t factor : {0x7FEB352DU, 0x846CA68BU, 0x9E3779B1U})
        bits = (bits ^ (bits >> 15U)) * factor;
    // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just below 2, so
    // the result stays below 1.
    return static_cast<float>(bits >> 8U) / static_cast<float>(1U << 23U) - 1.0f;
}

} // namespace lapfield
