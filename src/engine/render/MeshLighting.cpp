/*
 * Turns meshes into projected, lit vertices, or into one record that a device works from.
 * AddLitMesh puts a one-frame cache in front of AddMesh, while AddMeshDraw does only the work that
 * is shared by the whole mesh.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Collector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"

namespace lapfield {

void Collector::AddLitMesh(const Mesh& mesh, const Material& material) {
    LitMeshes& lit = list_.lit;
    // Counted on a hit as well as a miss, so a drawable's second mesh is compared with its second
    // mesh of the last frame.
    const LitMeshes::Key key(drawable_, litCalls_++);
    const LitSource source{
        &mesh,   mesh.Version(),         mesh.Triangles().size(), material,          Matrix(),
        Alpha(), viewpoint_->projection, viewpoint_->eye,         viewpoint_->light, atlas_.WhiteTexel()};
    // Taking the entry out lets a hit move to `next` without copying its vertices again; an
    // outdated one is dropped on return.
    auto kept = lit.last.extract(key);
    if (kept && kept.mapped().source == source) {
        const std::vector<Vertex>& vertices = kept.mapped().vertices;
        vertices_->insert(vertices_->end(), vertices.begin(), vertices.end());
        lit.next.insert(std::move(kept));
        return;
    }
    // AddMesh appends to the shared vertices, so all from here on belongs to this mesh. The run
    // may be empty if no triangle faces the eye.
    const std::size_t first = vertices_->size();
    AddMesh(mesh, material, Matrix(), Alpha());
    LitMeshes::Lit& fresh = lit.next[key];
    fresh.source = source;
    fresh.vertices.assign(vertices_->begin() + static_cast<std::ptrdiff_t>(first), vertices_->end());
}

void Collector::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha) {
    const Mat4 localToClip = viewpoint_->projection * matrix;
    const Mat4 worldToLocal = glm::inverse(matrix);
    const Vec4 eye = worldToLocal * viewpoint_->eye;
    const Shader shader(material, viewpoint_->light, worldToLocal, alpha);
    const Vec2 white = atlas_.WhiteTexel();
    for (const Triangle& triangle : mesh.Triangles()) {
        // Culls in the mesh's own space, before any corner is shaded. With an eye w of 1 this is
        // the direction from corner to eye; with 0 the corner drops out and the eye is itself a
        // direction.
        if (glm::dot(triangle.normal, Vec3(eye) - triangle.corners[0].position * eye.w) <= 0.0f)
            continue;
        const Color light = shader.LightOn(triangle.normal);
        const MeshVertex& first = triangle.corners[0];
        const auto firstColor = shader.Shade(first, light);
        const auto vertex = [&](const MeshVertex& corner) {
            // A triangle of one colour and glow is shaded once instead of three times.
            const bool alike = corner.color == first.color && corner.emissive == first.emissive;
            return Vertex{ToClip(localToClip, corner.position), white,
                          alike ? firstColor : shader.Shade(corner, light)};
        };
        AddTriangle(vertex(first), vertex(triangle.corners[1]), vertex(triangle.corners[2]));
    }
}

void Collector::AddMeshDraw(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha) {
    const Mat4 worldToLocal = glm::inverse(matrix);
    const Shader shader(material, viewpoint_->light, worldToLocal, alpha);
    // The size before the push is the index of the new entry.
    meshDraw_ = static_cast<int>(list_.meshes.size());
    list_.meshes.push_back(shader.ForDevice(mesh, viewpoint_->projection * matrix, worldToLocal * viewpoint_->eye));
}

} // namespace lapfield
