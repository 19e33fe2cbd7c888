// The meshes that the device lights and projects itself, exactly as the engine would, and the program that does it.
#pragma once

#include "engine/render/DrawList.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Renderer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace lapfield {

class Mesh;

/// Whether one instanced draw can take both: what the instances do not carry must be the same.
[[nodiscard]] bool DrawAlike(const MeshDraw& one, const MeshDraw& other);

/// The meshes drawn by the mesh program, each uploaded once, by version: a mesh that changes in place takes a new
/// version, so a buffer never needs updating, and one left undrawn for KEPT_FRAMES frames is freed.
class MeshBuffers {
public:
    /// Frames in which a mesh is not drawn before its buffer is freed: one that comes back soon is not uploaded again.
    static constexpr std::uint64_t KEPT_FRAMES = 60;

    struct Uploaded {
        GlBuffer buffer;
        GLsizei corners = 0;
        std::uint64_t lastFrame = 0;
    };

    /// Uploads what the frame needs and is missing, and frees what no frame has needed for a while. The meshes are
    /// read only here, in the frame whose list points at them.
    void Update(std::span<const MeshDraw> draws);

    [[nodiscard]] const Uploaded& Of(const MeshDraw& draw) const { return *buffers_.at(draw.version); }

private:
    static std::unique_ptr<Uploaded> Upload(const Mesh& mesh);

    std::unordered_map<std::uint64_t, std::unique_ptr<Uploaded>> buffers_;
    std::uint64_t frame_ = 0;
};

/// The shader that lights meshes, with the instances of a frame.
class MeshProgram {
public:
    MeshProgram();

    [[nodiscard]] bool IsLinked() const { return program_.IsLinked(); }

    /// The instances of the meshes in the order the batches draw them, so that alike meshes that follow each other
    /// are drawn by one call.
    void Upload(const DrawList& list);

    /// Draws `count` instances of the mesh of the batch, from its own: each of the batches that follow it draws the
    /// same mesh in the same light.
    void Draw(const MeshDraw& draw, int mesh, int count, const MeshBuffers::Uploaded& uploaded) const;

private:
    Program program_;
    GLint toSun_;
    GLint ambient_;
    GLint sun_;
    GlBuffer instances_;
    GLsizeiptr capacity_ = 0;
    std::vector<int> slots_; ///< Of each mesh of the list, in the instances.
};

/// Null where the engine lights the meshes that move, as `moving` asks or the device needs.
[[nodiscard]] std::unique_ptr<MeshProgram> MeshProgramFor(MovingMeshes moving);

} // namespace lapfield
