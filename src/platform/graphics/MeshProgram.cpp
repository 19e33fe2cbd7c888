/*
 * Draws moving meshes with lighting done in the vertex shader, falling back to the engine's own
 * lighting where the device is unfit. In each frame MeshBuffers::Update puts missing geometry on
 * the device and MeshProgram::Upload writes one instance per mesh batch; only then can Draw be
 * called, with the buffer that Of returns. Geometry is keyed by mesh version and outlives the
 * frame, while instances are rewritten each time. What varies by mesh travels in the instance, and
 * the light, shared by a whole call, in uniforms.
 */
#include "platform/graphics/MeshProgram.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "platform/graphics/DeviceTraits.h"
#include "platform/graphics/GlDrawing.h"

#include <bit>

namespace lapfield {
namespace {

/// Lights and projects the corners of a mesh as the engine does on the CPU, operation for operation and in the same
/// order, so that the same positions and colour bytes come out; `precise` keeps the compiler from fusing or reordering.
/// What differs between the meshes of one draw comes with each instance; the light is that of the whole draw. A
/// triangle that does not face the eye is collapsed beyond the far plane.
constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in float cornerEmissive;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec3 firstCorner;
layout(location = 5) in mat4 toClip;
layout(location = 9) in mat3 normalToWorld;
layout(location = 12) in vec4 eye;
layout(location = 13) in vec4 sheet;
// Alpha, and whether the mesh is lit, solid and additive.
layout(location = 14) in vec4 material;
uniform vec3 toSun;
uniform vec3 ambient;
uniform vec3 sun;
out vec4 color;

// NaN becomes the low end.
float Limit(float value, float low, float high) {
    return value > low ? (high < value ? high : value) : low;
}

// Rounds by counting half steps.
float ToByte(float channel) {
    precise float halfSteps = Limit(channel, 0.0, 1.0) * 510.0;
    return float((int(halfSteps) + 1) / 2);
}

void main() {
    float alpha = material.x;
    bool lit = material.y > 0.5;
    bool solid = material.z > 0.5;
    bool additive = material.w > 0.5;
    precise vec4 clip = (toClip[0] * position.x + toClip[1] * position.y) + (toClip[2] * position.z + toClip[3]);
    precise vec3 towardsEye = eye.xyz - firstCorner * eye.w;
    precise float facing = (normal.x * towardsEye.x + normal.y * towardsEye.y) + normal.z * towardsEye.z;
    if (facing <= 0.0) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        color = vec4(0.0);
        return;
    }
    precise vec3 turned = (normalToWorld[0] * normal.x + normalToWorld[1] * normal.y) + normalToWorld[2] * normal.z;
    precise float lengthSquared = (turned.x * turned.x + turned.y * turned.y) + turned.z * turned.z;
    precise vec3 unit = turned * (1.0 / sqrt(lengthSquared));
    precise float facingSun = (unit.x * toSun.x + unit.y * toSun.y) + unit.z * toSun.z;
    precise float share = Limit(facingSun, 0.0, 1.0);
    precise vec3 light = ambient + sun * share;
    precise float emissive = lit ? cornerEmissive : 1.0;
    // From the light towards white.
    precise vec3 glowing = emissive > 0.0 ? light + emissive * (1.0 - light) : light;
    precise vec4 shaded = (cornerColor * sheet) * vec4(glowing, 1.0);
    vec4 bytes;
    if (solid) {
        bytes = vec4(ToByte(shaded.r), ToByte(shaded.g), ToByte(shaded.b), ToByte(emissive));
    } else {
        precise float opacity = Limit(shaded.a * alpha, 0.0, 1.0);
        precise vec3 covered = vec3(1.0 < shaded.r ? 1.0 : shaded.r, 1.0 < shaded.g ? 1.0 : shaded.g,
                                    1.0 < shaded.b ? 1.0 : shaded.b) * opacity;
        bytes = vec4(ToByte(covered.r), ToByte(covered.g), ToByte(covered.b), ToByte(additive ? 0.0 : opacity));
    }
    // As the device reads a byte of a vertex.
    color = bytes * (1.0 / 255.0);
    gl_Position = clip;
})";

/// `precise` needs this.
constexpr std::string_view MESH_VERSION = "#version 320 es";

/// A corner of a mesh as the shader above reads it: every corner carries what it needs of its triangle.
struct MeshCorner {
    // These fields are laid out as attributes 0 to 4, in this order; a change here must also reach
    // the shader, the assertion below and the pointers set in Draw.
    Vec3 position;
    Color color;
    float emissive;
    Vec3 normal;
    // The facing test looks from this point rather than from the corner itself, so all three
    // corners reach the same verdict and a triangle is dropped whole or not at all.
    Vec3 first;
};
// With no padding the fields take 12 + 16 + 4 + 12 + 12 = 56 bytes.
static_assert(sizeof(MeshCorner) == 56 && offsetof(MeshCorner, color) == 12 && offsetof(MeshCorner, emissive) == 28 &&
              offsetof(MeshCorner, normal) == 32 && offsetof(MeshCorner, first) == 44);

/// One mesh of a draw, as the shader above reads it.
struct MeshInstance {
    Mat4 toClip;
    glm::mat3 normalToWorld;
    // Homogeneous: the shader subtracts the corner times w from xyz, so with w at 0 the eye is a
    // direction, the same for every triangle.
    Vec4 eye;
    Color sheet;
    Vec4 material;
};
// The matrices must be tightly packed, 64 and 36 bytes, for Draw steps through their columns by
// the size of a vector.
static_assert(sizeof(MeshInstance) == 148 && offsetof(MeshInstance, normalToWorld) == 64 &&
              offsetof(MeshInstance, eye) == 100 && offsetof(MeshInstance, sheet) == 116 &&
              offsetof(MeshInstance, material) == 132);

// Attributes here are floats, so each flag becomes 1.0 or 0.0 and the shader compares it with 0.5.
MeshInstance InstanceOf(const MeshDraw& draw) {
    const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    return {draw.toClip, draw.normalToWorld, draw.eye, draw.color,
            Vec4(draw.alpha, flag(draw.lit), flag(draw.solid), flag(draw.additive))};
}

} // namespace

/// Whether one instanced draw can take both: what the instances do not carry must be the same.
bool DrawAlike(const MeshDraw& one, const MeshDraw& other) {
    // The version stands for the geometry, and the other three are the uniforms that Draw sets
    // once for the call. The comparison is exact: the slightest change of light starts a new call.
    return one.version == other.version && one.toSun == other.toSun && one.ambient == other.ambient &&
           one.sun == other.sun;
}

// Has to run before Of is asked for any mesh of the frame, since Of throws for a version that is
// not there.
void MeshBuffers::Update(std::span<const MeshDraw> draws) {
    ++frame_;
    for (const MeshDraw& draw : draws) {
        // Looking up an unknown version inserts an empty pointer, which marks it as missing; it is
        // filled at once, because the sweep below dereferences every entry.
        std::unique_ptr<Uploaded>& uploaded = buffers_[draw.version];
        if (!uploaded)
            uploaded = Upload(*draw.mesh);
        uploaded->lastFrame = frame_;
    }
    // A mesh last drawn in frame 10 survives frame 70, as 10 + 60 is not below 70, and goes in
    // frame 71. Those stamped above always stay.
    std::erase_if(buffers_, [this](const auto& entry) { return entry.second->lastFrame + KEPT_FRAMES < frame_; });
}

std::unique_ptr<MeshBuffers::Uploaded> MeshBuffers::Upload(const Mesh& mesh) {
    std::vector<MeshCorner> corners;
    // Corners are not shared between triangles, as each carries its own triangle's normal and
    // first corner: 12 triangles make 36 corners, or 2016 bytes.
    corners.reserve(mesh.Triangles().size() * 3);
    for (const Triangle& triangle : mesh.Triangles()) {
        for (const MeshVertex& corner : triangle.corners)
            corners.push_back(
                {corner.position, corner.color, corner.emissive, triangle.normal, triangle.corners[0].position});
    }
    auto uploaded = std::make_unique<Uploaded>();
    uploaded->corners = static_cast<GLsizei>(corners.size());
    glBindBuffer(GL_ARRAY_BUFFER, uploaded->buffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(MeshCorner)), corners.data(),
                 GL_STATIC_DRAW);
    return uploaded;
}

// The uniforms are looked up once, after program_, which is declared before them and so is built
// first. The plain fragment stage suffices because the vertex stage hands over finished colours,
// already rounded to bytes: a channel of 0.5 is 255 half steps, and (255 + 1) / 2 gives 128.
MeshProgram::MeshProgram()
    : program_(MESH_VERTEX, PLAIN, MESH_VERSION), toSun_(program_.Uniform("toSun")),
      ambient_(program_.Uniform("ambient")), sun_(program_.Uniform("sun")) {}

void MeshProgram::Upload(const DrawList& list) {
    slots_.assign(list.meshes.size(), 0);
    std::vector<MeshInstance> instances;
    instances.reserve(list.meshes.size());
    // Scene first, then overlay. If the batches draw mesh 1 and then mesh 0, the slots become 1
    // for mesh 0 and 0 for mesh 1.
    for (const std::vector<Batch>* batches : {&list.scene, &list.overlay}) {
        for (const Batch& batch : *batches) {
            // A negative index marks a batch without a mesh, which takes no instance.
            if (batch.mesh < 0)
                continue;
            slots_[static_cast<std::size_t>(batch.mesh)] = static_cast<int>(instances.size());
            instances.push_back(InstanceOf(list.meshes[static_cast<std::size_t>(batch.mesh)]));
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // Grows by half beyond the need, so that a slowly rising number of meshes does not allocate in
    // every frame.
    if (bytes > capacity_) {
        capacity_ = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

// Relies on the slots of the last Upload, so `mesh` must index the same list, and `count` must not
// run past the instances written there.
void MeshProgram::Draw(const MeshDraw& draw, int mesh, int count, const MeshBuffers::Uploaded& uploaded) const {
    program_.Use();
    glUniform3f(toSun_, draw.toSun.x, draw.toSun.y, draw.toSun.z);
    glUniform3f(ambient_, draw.ambient.r, draw.ambient.g, draw.ambient.b);
    glUniform3f(sun_, draw.sun.r, draw.sun.g, draw.sun.b);
    // An attribute pointer remembers the buffer bound when it is set, so the corners are described
    // before the instance buffer replaces this one.
    glBindBuffer(GL_ARRAY_BUFFER, uploaded.buffer.Get());
    const auto corner = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshCorner),
                              std::bit_cast<const void*>(offset));
    };
    corner(0, 3, offsetof(MeshCorner, position));
    corner(1, 4, offsetof(MeshCorner, color));
    corner(2, 1, offsetof(MeshCorner, emissive));
    corner(3, 3, offsetof(MeshCorner, normal));
    corner(4, 3, offsetof(MeshCorner, first));
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
    // The call has no parameter for a first instance, so the pointers start at it instead: slot 3
    // begins at byte 3 * 148 = 444.
    const std::size_t first = static_cast<std::size_t>(slots_[static_cast<std::size_t>(mesh)]) * sizeof(MeshInstance);
    const auto instance = [first](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              std::bit_cast<const void*>(first + offset));
        // Steps once per instance rather than once per vertex, so all corners of a mesh see the
        // same values.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column: 5 to 8 for this one, 9 to 11 for the next.
    for (GLuint column = 0; column < 4; ++column)
        instance(5 + column, 4, offsetof(MeshInstance, toClip) + column * sizeof(Vec4));
    for (GLuint column = 0; column < 3; ++column)
        instance(9 + column, 3, offsetof(MeshInstance, normalToWorld) + column * sizeof(Vec3));
    instance(12, 4, offsetof(MeshInstance, eye));
    instance(13, 4, offsetof(MeshInstance, sheet));
    instance(14, 4, offsetof(MeshInstance, material));
    if (uploaded.corners > 0)
        glDrawArraysInstanced(GL_TRIANGLES, 0, uploaded.corners, count);
    // The stream of lit vertices reads only the first three, one per vertex.
    for (GLuint location = 3; location <= 14; ++location) {
        // Attributes 0 to 2 stay enabled but still point into the mesh's buffer, so BindVertices
        // must run before lit vertices are drawn again.
        if (location >= 5)
            glVertexAttribDivisor(location, 0);
        glDisableVertexAttribArray(location);
    }
}

std::unique_ptr<MeshProgram> MeshProgramFor(MovingMeshes moving) {
    if (moving == MovingMeshes::OnCpu)
        return nullptr;
    // Asked before anything is compiled, as the shader cannot do without `precise`. The other ways
    // to a null result are not logged here, save that Program logs a failed build.
    if (!KnowsPrecise()) {
        Log::Info("The device cannot light meshes exactly as the engine does, so the engine lights those that move");
        return nullptr;
    }
    // Only this setting weighs speed; any other that gets this far uses the device even when it is
    // a software rasteriser.
    if (moving == MovingMeshes::WhereItPays && IsSoftware())
        return nullptr;
    auto program = std::make_unique<MeshProgram>();
    // A program that does not link is destroyed here and the engine lights the meshes instead. The
    // move is spelled out because a conditional expression would otherwise copy the pointer, which
    // cannot be done.
    return program->IsLinked() ? std::move(program) : nullptr;
}

} // namespace lapfield
