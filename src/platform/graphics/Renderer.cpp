#include "platform/graphics/Renderer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "platform/graphics/Glow.h"
#include "platform/graphics/TextureAtlas.h"

#include <SDL_video.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <memory>
#include <span>
#include <unordered_map>

namespace lapfield {
namespace {

constexpr int SAMPLES = 4;

constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform float texelSize;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = position;
    uv = texel * texelSize;
    color = tint;
})";

constexpr std::string_view PLAIN = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

constexpr std::string_view TEXTURED = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(atlas, uv) * color;
})";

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
    Vec3 position;
    Color color;
    float emissive;
    Vec3 normal;
    Vec3 first;
};
static_assert(sizeof(MeshCorner) == 56 && offsetof(MeshCorner, color) == 12 && offsetof(MeshCorner, emissive) == 28 &&
              offsetof(MeshCorner, normal) == 32 && offsetof(MeshCorner, first) == 44);

/// One mesh of a draw, as the shader above reads it.
struct MeshInstance {
    Mat4 toClip;
    glm::mat3 normalToWorld;
    Vec4 eye;
    Color sheet;
    Vec4 material;
};
static_assert(sizeof(MeshInstance) == 148 && offsetof(MeshInstance, normalToWorld) == 64 &&
              offsetof(MeshInstance, eye) == 100 && offsetof(MeshInstance, sheet) == 116 &&
              offsetof(MeshInstance, material) == 132);

MeshInstance InstanceOf(const MeshDraw& draw) {
    const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    return {draw.toClip, draw.normalToWorld, draw.eye, draw.color,
            Vec4(draw.alpha, flag(draw.lit), flag(draw.solid), flag(draw.additive))};
}

/// Whether one instanced draw can take both: what the instances do not carry must be the same.
bool DrawAlike(const MeshDraw& one, const MeshDraw& other) {
    return one.version == other.version && one.toSun == other.toSun && one.ambient == other.ambient &&
           one.sun == other.sun;
}

/// The meshes drawn by the shader above, each uploaded once, by version.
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
    void Update(std::span<const MeshDraw> draws) {
        ++frame_;
        for (const MeshDraw& draw : draws) {
            std::unique_ptr<Uploaded>& uploaded = buffers_[draw.version];
            if (!uploaded)
                uploaded = Upload(*draw.mesh);
            uploaded->lastFrame = frame_;
        }
        std::erase_if(buffers_, [this](const auto& entry) { return entry.second->lastFrame + KEPT_FRAMES < frame_; });
    }

    [[nodiscard]] const Uploaded& Of(const MeshDraw& draw) const { return *buffers_.at(draw.version); }

private:
    static std::unique_ptr<Uploaded> Upload(const Mesh& mesh) {
        std::vector<MeshCorner> corners;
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

    std::unordered_map<std::uint64_t, std::unique_ptr<Uploaded>> buffers_;
    std::uint64_t frame_ = 0;
};

/// The shader above, with the instances of a frame.
class MeshProgram {
public:
    MeshProgram()
        : program_(MESH_VERTEX, PLAIN, MESH_VERSION), toSun_(program_.Uniform("toSun")),
          ambient_(program_.Uniform("ambient")), sun_(program_.Uniform("sun")) {}

    [[nodiscard]] bool IsLinked() const { return program_.IsLinked(); }

    /// The instances of the meshes in the order the batches draw them, so that alike meshes that follow each other
    /// are drawn by one call.
    void Upload(const DrawList& list) {
        slots_.assign(list.meshes.size(), 0);
        std::vector<MeshInstance> instances;
        instances.reserve(list.meshes.size());
        for (const std::vector<Batch>* batches : {&list.scene, &list.overlay}) {
            for (const Batch& batch : *batches) {
                if (batch.mesh < 0)
                    continue;
                slots_[static_cast<std::size_t>(batch.mesh)] = static_cast<int>(instances.size());
                instances.push_back(InstanceOf(list.meshes[static_cast<std::size_t>(batch.mesh)]));
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, instances_.Get());
        const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
        if (bytes > capacity_) {
            capacity_ = bytes * 3 / 2;
            glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    }

    /// Draws `count` instances of the mesh of the batch, from its own: each of the batches that follow it draws the
    /// same mesh in the same light.
    void Draw(const MeshDraw& draw, int mesh, int count, const MeshBuffers::Uploaded& uploaded) const {
        program_.Use();
        glUniform3f(toSun_, draw.toSun.x, draw.toSun.y, draw.toSun.z);
        glUniform3f(ambient_, draw.ambient.r, draw.ambient.g, draw.ambient.b);
        glUniform3f(sun_, draw.sun.r, draw.sun.g, draw.sun.b);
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
        const std::size_t first =
            static_cast<std::size_t>(slots_[static_cast<std::size_t>(mesh)]) * sizeof(MeshInstance);
        const auto instance = [first](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  std::bit_cast<const void*>(first + offset));
            glVertexAttribDivisor(location, 1);
        };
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
            if (location >= 5)
                glVertexAttribDivisor(location, 0);
            glDisableVertexAttribArray(location);
        }
    }

private:
    Program program_;
    GLint toSun_;
    GLint ambient_;
    GLint sun_;
    GlBuffer instances_;
    GLsizeiptr capacity_ = 0;
    std::vector<int> slots_; ///< Of each mesh of the list, in the instances.
};

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// The attributes below read a vertex as four floats, two floats and four bytes, packed in that order.
static_assert(sizeof(Vertex) == 28 && offsetof(Vertex, position) == 0 && offsetof(Vertex, uv) == 16 &&
              offsetof(Vertex, color) == 24 && sizeof(Vertex::position) == 16 && sizeof(Vertex::uv) == 8);

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), std::bit_cast<const void*>(offset));
}

void BindVertices(const GlBuffer& buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// Into the bound buffer, from its start; the buffer only grows, for a new size costs the driver a fresh, cleared
/// allocation.
void Fill(GLsizeiptr& capacity, std::span<const Vertex> vertices, GLenum usage) {
    const auto bytes = static_cast<GLsizeiptr>(vertices.size_bytes());
    if (bytes > capacity) {
        capacity = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, usage);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

/// To the pixels that lie in both.
void SetScissor(const Rect& clip, const Rect& within) {
    const glm::ivec2 low(glm::round(glm::max(clip.min, within.min)));
    const glm::ivec2 high(glm::round(glm::min(clip.max, within.max)));
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

/// A few rectangles are drawn again one by one; many, as the one that holds them all.
std::vector<Rect> Repairs(const std::vector<Rect>& repairs) {
    constexpr std::size_t MOST = 4;
    if (repairs.size() <= MOST)
        return repairs;
    Rect all = repairs.front();
    for (const Rect& repair : repairs)
        all = {glm::min(all.min, repair.min), glm::max(all.max, repair.max)};
    return {all};
}

/// Where the scene's target may differ from the picture of the still scene, in squares of the screen.
class StaleTiles {
public:
    static constexpr int SIDE = 32; ///< Pixels.
    static constexpr std::uint8_t COLOUR = 1;
    static constexpr std::uint8_t DEPTH = 2; ///< And colour.

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        wide_ = (width + SIDE - 1) / SIDE;
        high_ = (height + SIDE - 1) / SIDE;
        tiles_.assign(static_cast<std::size_t>(wide_) * static_cast<std::size_t>(high_), 0);
        all_ = true;
    }

    void MarkAll() { all_ = true; }
    [[nodiscard]] bool All() const { return all_; }

    /// Replaces the marks with the squares that the triangles of these batches touch: COLOUR where they leave the
    /// depth as it was, DEPTH too where solids wrote it.
    void Mark(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const MeshDraw> meshes) {
        std::ranges::fill(tiles_, 0);
        all_ = false;
        for (const Batch& batch : batches) {
            const std::uint8_t mark = batch.state.surface == Surface::Solid ? DEPTH : COLOUR;
            if (batch.mesh >= 0) {
                MarkBox(meshes[static_cast<std::size_t>(batch.mesh)], mark);
                continue;
            }
            for (int i = batch.first; i + 2 < batch.first + batch.count && !all_; i += 3) {
                const auto corner = [&](int at) { return vertices[static_cast<std::size_t>(at)].position; };
                MarkCorners(std::array{corner(i), corner(i + 1), corner(i + 2)}, mark);
            }
        }
    }

    struct Run {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool depth = false; ///< Whether the depth changed too.
    };

    /// Runs of squares with the same mark, one row of squares high, in pixels from the bottom left.
    [[nodiscard]] std::vector<Run> Runs() const {
        std::vector<Run> runs;
        for (int row = 0; row < high_; ++row) {
            for (int column = 0; column < wide_;) {
                const std::uint8_t mark = At(column, row);
                if (mark == 0) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < wide_ && At(column, row) == mark)
                    ++column;
                const int x = start * SIDE;
                const int y = row * SIDE;
                runs.push_back(
                    {x, y, std::min(column * SIDE, width_) - x, std::min(y + SIDE, height_) - y, mark == DEPTH});
            }
        }
        return runs;
    }

private:
    /// The box around a mesh holds all its triangles, and so does its picture while all of it lies before the eye.
    void MarkBox(const MeshDraw& draw, std::uint8_t mark) {
        std::array<Vec4, 8> corners{};
        for (int i = 0; i < 8; ++i)
            corners[i] =
                draw.toClip * Vec4(glm::mix(draw.mesh->Min(), draw.mesh->Max(), glm::bvec3(i & 1, i & 2, i & 4)), 1.0f);
        MarkCorners(corners, mark);
    }

    /// Marks the squares under the rectangle around the corners, given in clip space.
    void MarkCorners(std::span<const Vec4> corners, std::uint8_t mark) {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vec4& corner : corners) {
            // A corner behind the eye may throw its triangle anywhere.
            if (!(corner.w > 1e-6f)) {
                all_ = true;
                return;
            }
            const Vec2 pixel = (Vec2(corner) / corner.w + 1.0f) * 0.5f * Vec2(width_, height_);
            if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) {
                all_ = true;
                return;
            }
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        const Vec2 size(width_, height_);
        if (high.x < -1.0f || high.y < -1.0f || low.x > size.x + 1.0f || low.y > size.y + 1.0f)
            return;
        // A pixel more on each side, for the samples at the edges.
        const glm::ivec2 first(glm::clamp(low - 1.0f, Vec2(0.0f), size - 1.0f) / static_cast<float>(SIDE));
        const glm::ivec2 last(glm::clamp(high + 1.0f, Vec2(0.0f), size - 1.0f) / static_cast<float>(SIDE));
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column)
                tiles_[Index(column, row)] = std::max(At(column, row), mark);
        }
    }

    [[nodiscard]] std::uint8_t At(int column, int row) const { return tiles_[Index(column, row)]; }

    [[nodiscard]] std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(wide_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    int wide_ = 0;
    int high_ = 0;
    std::vector<std::uint8_t> tiles_;
    bool all_ = true;
};

/// Null where the device cannot copy between multisampled pictures.
CopyImageFunction FindCopyImage() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major > 3 || (major == 3 && minor >= 2))
        return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const std::string_view name = std::bit_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name == "GL_EXT_copy_image")
            return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubDataEXT"));
        if (name == "GL_OES_copy_image")
            return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubDataOES"));
    }
    return nullptr;
}

void Clear(Color color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 0.0f);
    glClear(buffers);
}

/// To the framebuffer that is bound for drawing.
void Copy(const RenderTarget& source, const Viewport& to) {
    source.BindForReading();
    const bool sameSize = to.width == source.Width() && to.height == source.Height();
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), to.x, to.y, to.x + to.width, to.y + to.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace

struct Renderer::Backend {
    /// Into the frame target, or straight into the window's own framebuffer where it may be, which saves a copy of the
    /// whole picture. True if it went to the window.
    bool DrawFrame(const Viewport* window = nullptr);
    void FitScreen();
    void Upload();
    void UploadStill();
    [[nodiscard]] bool GoesStraightToWindow(const Viewport& window, bool smoothed) const;
    /// Resolves the multisampled target into the window; false, and never tried again, if the device refuses.
    [[nodiscard]] bool ResolveIntoWindow();
    /// True if it was resolved into the window.
    [[nodiscard]] bool DrawScene(bool smoothed, bool intoWindow);
    /// False when the still solids were drawn into the target itself.
    [[nodiscard]] bool DrawStill(const RenderTarget& target);
    /// From the stream of vertices in `from`, and the meshes that the device lights itself.
    void DrawBatches(const GlBuffer& from, std::span<const Batch> batches, const Rect* within = nullptr);

    Program plain{VERTEX, PLAIN};
    Program textured{VERTEX, TEXTURED};
    GlBuffer vertices;
    GLsizeiptr bufferBytes = 0;
    TextureAtlas atlas;
    Glow glow;
    DrawList list;
    std::optional<RenderTarget> frame;
    std::optional<RenderTarget> multisampled;
    int drawCalls = 0;     ///< Of the last frame.
    int meshTriangles = 0; ///< Of the last frame, given to the device to light: those facing away are among them.

    /// Where the device lights and projects the meshes that move.
    std::unique_ptr<MeshProgram> meshProgram;
    MeshBuffers meshBuffers;

    /// The still solids, as the draw list last gave them.
    GlBuffer stillVertices;
    GLsizeiptr stillBytes = 0;
    std::size_t stillUploaded = 0;
    std::uint64_t stillGeneration = 0;

    /// A picture of them, with the samples of the scene. Without it they are drawn each frame.
    CopyImageFunction copyImage = nullptr;
    std::optional<RenderTarget> cache;
    bool cacheDrawn = false;
    std::size_t cachedBatches = 0;
    StaleTiles stale; ///< Of the multisampled target, against the picture.
    Color cachedBackground;

    bool multisample = true;        ///< Where the device can.
    bool windowTakesResolve = true; ///< Until the device refuses.
};

bool Renderer::Backend::DrawFrame(const Viewport* window) {
    // Blending may dim the glow that the alpha channel holds, but never adds to it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    FitScreen();
    // A list built again brings the still scene's repairs only once, in the round that found them.
    std::vector<Rect> repairs;
    do {
        list.Build(atlas);
        repairs.insert(repairs.end(), list.still.repairs.begin(), list.still.repairs.end());
    } while (atlas.MakeRoom());
    list.still.repairs = std::move(repairs);
    drawCalls = 0;
    meshTriangles = 0;
    Upload();
    if (meshProgram) {
        meshBuffers.Update(list.meshes);
        meshProgram->Upload(list);
    }
    UploadStill();

    const bool smoothed = multisampled && !(list.scene.empty() && list.still.batches.empty());
    const bool intoWindow = DrawScene(smoothed, window && GoesStraightToWindow(*window, smoothed));
    if (list.glow > 0.0f)
        glow.Apply(*frame, list.glow);
    if (std::ranges::any_of(list.overlay, [](const Batch& batch) { return batch.state.surface != Surface::Flat; }))
        Clear({}, GL_DEPTH_BUFFER_BIT);
    DrawBatches(vertices, list.overlay);
    // What the frame shows is its colour alone: the next frame clears its depth, or copies it back from the picture.
    frame->Invalidate(GL_DEPTH_BUFFER_BIT);
    return intoWindow;
}

bool Renderer::Backend::GoesStraightToWindow(const Viewport& window, bool smoothed) const {
    // A resolve keeps its place and size, and the window has neither depth for the interface nor a texture for the
    // glow. The picture must fill the window, for nothing else blackens the rest.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    return windowTakesResolve && smoothed && list.glow <= 0.0f && window.x == 0 && window.y == 0 &&
           window.width == frame->Width() && window.height == frame->Height() && width == window.width &&
           height == window.height &&
           std::ranges::all_of(list.overlay, [](const Batch& batch) { return batch.state.surface == Surface::Flat; });
}

bool Renderer::Backend::ResolveIntoWindow() {
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, frame->Width(), frame->Height());
    Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
    if (glGetError() == GL_NO_ERROR)
        return true;
    Log::Info("The window cannot take the multisampled picture, so it is resolved into a picture of its own first");
    windowTakesResolve = false;
    return false;
}

void Renderer::Backend::FitScreen() {
    const int width = std::max(Engine::Get().ScreenWidth(), 1);
    const int height = std::max(Engine::Get().ScreenHeight(), 1);
    if (frame && frame->Width() == width && frame->Height() == height)
        return;
    frame.emplace(width, height, DepthBuffer::With);
    if (!frame->IsComplete())
        Log::Error("The device cannot draw {}x{} pixels", width, height);
    multisampled.reset();
    if (multisample) {
        multisampled.emplace(width, height, DepthBuffer::With, SAMPLES);
        if (!multisampled->IsComplete())
            multisampled.reset();
    }
    cache.reset();
    cacheDrawn = false;
    stale.Resize(width, height);
    if (copyImage) {
        cache.emplace(width, height, DepthBuffer::With, multisampled ? SAMPLES : 1);
        if (!cache->IsComplete())
            cache.reset();
    }
    // Drivers compile a shader at its first use, which would otherwise stall the switch to a world that glows.
    glow.Apply(*frame, 0.0f);
}

void Renderer::Backend::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    Fill(bufferBytes, list.vertices, GL_STREAM_DRAW);
    textured.Use();
    glUniform1f(textured.Uniform("texelSize"), 1.0f / static_cast<float>(atlas.Side()));
}

void Renderer::Backend::UploadStill() {
    const StillScene& still = list.still;
    const bool rebuilt = still.generation != stillGeneration;
    if (!rebuilt && still.repairs.empty() && still.vertices.size() == stillUploaded)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, stillVertices.Get());
    const auto bytes = static_cast<GLsizeiptr>(still.vertices.size() * sizeof(Vertex));
    if (!rebuilt && still.repairs.empty() && bytes <= stillBytes) {
        // Only batches were added: the rest of the buffer stands.
        const std::span<const Vertex> added = std::span(still.vertices).subspan(stillUploaded);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(stillUploaded * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(added.size_bytes()), added.data());
    } else {
        Fill(stillBytes, still.vertices, GL_STATIC_DRAW);
    }
    if (rebuilt)
        cacheDrawn = false;
    stillGeneration = still.generation;
    stillUploaded = still.vertices.size();
}

bool Renderer::Backend::DrawScene(bool smoothed, bool intoWindow) {
    const RenderTarget& target = smoothed ? *multisampled : *frame;
    const bool cached = DrawStill(target);
    DrawBatches(vertices, list.scene);
    // Nothing else draws into the multisampled target, so the next frame need only restore what this one drew over.
    if (cached && smoothed)
        stale.Mark(list.vertices, list.scene, list.meshes);
    else
        stale.MarkAll();
    if (!smoothed)
        return false;
    const bool resolvedIntoWindow = intoWindow && ResolveIntoWindow();
    if (!resolvedIntoWindow) {
        // The resolve covers all of the frame, whose last picture a tiling GPU need then not load.
        frame->Invalidate(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        frame->BindForDrawing();
        Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
    }
    // Only a frame started from the kept picture needs the samples of the one before, where it did not draw.
    if (!cached)
        multisampled->Invalidate(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return resolvedIntoWindow;
}

bool Renderer::Backend::DrawStill(const RenderTarget& target) {
    const std::vector<Batch>& batches = list.still.batches;
    // The picture has the samples of the target: the scene is multisampled wherever it has still solids.
    const bool cached = cache && !batches.empty();
    if (!cached) {
        target.BindForDrawing();
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawBatches(stillVertices, batches);
        return false;
    }
    cache->BindForDrawing();
    if (!cacheDrawn || cachedBackground != list.background || !list.still.repairs.empty() ||
        cachedBatches < batches.size())
        stale.MarkAll();
    if (!cacheDrawn || cachedBackground != list.background) {
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        cachedBatches = 0;
        cacheDrawn = true;
        cachedBackground = list.background;
    }
    for (const Rect& repair : Repairs(list.still.repairs)) {
        const Rect whole{Vec2(0.0f), Vec2(cache->Width(), cache->Height())};
        SetScissor(repair, whole);
        glEnable(GL_SCISSOR_TEST);
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawBatches(stillVertices, std::span(batches).first(cachedBatches), &repair);
    }
    DrawBatches(stillVertices, std::span(batches).subspan(cachedBatches));
    cachedBatches = batches.size();
    if (stale.All()) {
        cache->CopyInto(target, copyImage);
    } else {
        for (const auto& [x, y, width, height, depth] : stale.Runs())
            cache->CopyInto(target, copyImage, x, y, width, height, depth);
    }
    target.BindForDrawing();
    return true;
}

void Renderer::Backend::DrawBatches(const GlBuffer& from, std::span<const Batch> batches, const Rect* within) {
    if (batches.empty())
        return;
    BindVertices(from);
    atlas.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const auto& [state, first, count, mesh] = batches[i];
        SetScissor(state.clip, within ? *within : state.clip);
        Switch(GL_BLEND, state.surface != Surface::Solid);
        Switch(GL_DEPTH_TEST, state.surface != Surface::Flat);
        glDepthMask(state.surface == Surface::Solid);
        ++drawCalls;
        if (mesh < 0) {
            (state.textured ? textured : plain).Use();
            glDrawArrays(GL_TRIANGLES, first, count);
            continue;
        }
        // The instances of one call are drawn in turn, each as the call of its own would draw it.
        const MeshDraw& draw = list.meshes[static_cast<std::size_t>(mesh)];
        std::size_t alike = 1;
        while (i + alike < batches.size() && batches[i + alike].mesh >= 0 && batches[i + alike].state == state &&
               DrawAlike(draw, list.meshes[static_cast<std::size_t>(batches[i + alike].mesh)]))
            ++alike;
        const MeshBuffers::Uploaded& uploaded = meshBuffers.Of(draw);
        meshProgram->Draw(draw, mesh, static_cast<int>(alike), uploaded);
        meshTriangles += uploaded.corners / 3 * static_cast<int>(alike);
        i += alike - 1;
        BindVertices(from);
    }
    glDisable(GL_SCISSOR_TEST);
}

namespace {

/// Whether the device's shaders know `precise`, which keeps the one that lights meshes exact.
bool KnowsPrecise() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 2);
}

/// A rasteriser on the CPU runs the vertex stage on the thread that draws, where the engine lights meshes faster.
bool IsSoftware() {
    const auto* name = std::bit_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
        [renderer](std::string_view software) { return renderer.find(software) != std::string_view::npos; });
}

/// How the kept picture of the still scene is copied into the frame; null where each frame draws them again. Says
/// which in the log, and why.
CopyImageFunction KeptPictureFor(StillDrawing still) {
    if (still == StillDrawing::Anew || still == StillDrawing::Redrawn) {
        Log::Info("The still scene is drawn {} each frame, as asked",
                  still == StillDrawing::Anew ? "anew" : "from its buffers");
        return nullptr;
    }
    if (still == StillDrawing::WhereItPays && !IsSoftware()) {
        Log::Info(
            "The still scene is drawn from its buffers each frame, into multisampled buffers dropped once resolved: a "
            "GPU would load and store a kept picture whole in every frame");
        return nullptr;
    }
    const CopyImageFunction copy = FindCopyImage();
    if (!copy)
        Log::Info("The device cannot copy pictures, so the still scene is drawn from its buffers each frame");
    else if (still == StillDrawing::WhereItPays)
        Log::Info("The still scene is kept in a picture that each frame starts from: a software rasteriser copies "
                  "back only what the frame before drew over");
    else
        Log::Info("The still scene is kept in a picture that each frame starts from, as asked");
    return copy;
}

std::unique_ptr<MeshProgram> MeshProgramFor(MovingMeshes moving) {
    if (moving == MovingMeshes::OnCpu)
        return nullptr;
    if (!KnowsPrecise()) {
        Log::Info("The device cannot light meshes exactly as the engine does, so the engine lights those that move");
        return nullptr;
    }
    if (moving == MovingMeshes::WhereItPays && IsSoftware())
        return nullptr;
    auto program = std::make_unique<MeshProgram>();
    return program->IsLinked() ? std::move(program) : nullptr;
}

} // namespace

std::unique_ptr<Renderer> Renderer::Create(StillDrawing still, bool multisample, MovingMeshes moving) {
    auto backend = std::make_unique<Backend>();
    backend->multisample = multisample;
    if (!backend->plain.IsLinked() || !backend->textured.IsLinked())
        return nullptr;
    backend->list.keepStill = still != StillDrawing::Anew;
    backend->meshProgram = MeshProgramFor(moving);
    backend->list.meshesOnDevice = backend->meshProgram != nullptr;
    backend->copyImage = KeptPictureFor(still);
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

Renderer::Renderer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Renderer::~Renderer() = default;

bool Renderer::LightsMovingMeshes() const {
    return backend_->meshProgram != nullptr;
}

bool Renderer::KeepsStillPicture() const {
    return backend_->copyImage != nullptr;
}

void Renderer::Draw(const Viewport& viewport) {
    if (backend_->DrawFrame(&viewport))
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Clear({0.0f, 0.0f, 0.0f}, GL_COLOR_BUFFER_BIT);
    Copy(*backend_->frame, viewport);
}

FrameStats Renderer::DrawOffscreen() {
    const auto start = std::chrono::steady_clock::now();
    backend_->DrawFrame();
    glFinish();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    const DrawList& list = backend_->list;
    const int glowCalls = list.glow > 0.0f ? Glow::DRAW_CALLS : 0;
    return {static_cast<int>((list.vertices.size() + list.still.vertices.size()) / 3) + backend_->meshTriangles +
                glowCalls,
            backend_->drawCalls + glowCalls, taken.count()};
}

Bitmap Renderer::Capture() {
    backend_->DrawFrame();
    const RenderTarget& frame = *backend_->frame;
    Bitmap bitmap(frame.Width(), frame.Height());
    frame.BindForReading();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bitmap.TurnUpsideDown();
    return bitmap;
}

bool Renderer::SavePng(const std::string& path) {
    return Capture().SavePng(path);
}

} // namespace lapfield
