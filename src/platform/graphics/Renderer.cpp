#include "platform/graphics/Renderer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "platform/graphics/Glow.h"
#include "platform/graphics/TextureAtlas.h"

#include <SDL_video.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <span>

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
    void Mark(std::span<const Vertex> vertices, std::span<const Batch> batches) {
        std::ranges::fill(tiles_, 0);
        all_ = false;
        for (const Batch& batch : batches) {
            const std::uint8_t mark = batch.state.surface == Surface::Solid ? DEPTH : COLOUR;
            for (int i = batch.first; i + 2 < batch.first + batch.count && !all_; i += 3)
                MarkTriangle(vertices.subspan(static_cast<std::size_t>(i), 3), mark);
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
    void MarkTriangle(std::span<const Vertex> corners, std::uint8_t mark) {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vertex& corner : corners) {
            // A corner behind the eye may throw its triangle anywhere.
            if (!(corner.position.w > 1e-6f)) {
                all_ = true;
                return;
            }
            const Vec2 pixel = (Vec2(corner.position) / corner.position.w + 1.0f) * 0.5f * Vec2(width_, height_);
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
    void DrawBatches(std::span<const Batch> batches, const Rect* within = nullptr);

    Program plain{VERTEX, PLAIN};
    Program textured{VERTEX, TEXTURED};
    GlBuffer vertices;
    GLsizeiptr bufferBytes = 0;
    TextureAtlas atlas;
    Glow glow;
    DrawList list;
    std::optional<RenderTarget> frame;
    std::optional<RenderTarget> multisampled;
    int drawCalls = 0; ///< Of the last frame.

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
    Upload();
    UploadStill();

    const bool smoothed = multisampled && !(list.scene.empty() && list.still.batches.empty());
    const bool intoWindow = DrawScene(smoothed, window && GoesStraightToWindow(*window, smoothed));
    if (list.glow > 0.0f)
        glow.Apply(*frame, list.glow);
    if (std::ranges::any_of(list.overlay, [](const Batch& batch) { return batch.state.surface != Surface::Flat; }))
        Clear({}, GL_DEPTH_BUFFER_BIT);
    BindVertices(vertices);
    DrawBatches(list.overlay);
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
    BindVertices(vertices);
    DrawBatches(list.scene);
    // Nothing else draws into the multisampled target, so the next frame need only restore what this one drew over.
    if (cached && smoothed)
        stale.Mark(list.vertices, list.scene);
    else
        stale.MarkAll();
    if (!smoothed)
        return false;
    if (intoWindow && ResolveIntoWindow())
        return true;
    frame->BindForDrawing();
    Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
    return false;
}

bool Renderer::Backend::DrawStill(const RenderTarget& target) {
    const std::vector<Batch>& batches = list.still.batches;
    // The picture has the samples of the target: the scene is multisampled wherever it has still solids.
    const bool cached = cache && !batches.empty();
    if (!cached) {
        target.BindForDrawing();
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        BindVertices(stillVertices);
        DrawBatches(batches);
        return false;
    }
    cache->BindForDrawing();
    BindVertices(stillVertices);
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
        DrawBatches(std::span(batches).first(cachedBatches), &repair);
    }
    DrawBatches(std::span(batches).subspan(cachedBatches));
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

void Renderer::Backend::DrawBatches(std::span<const Batch> batches, const Rect* within) {
    if (batches.empty())
        return;
    atlas.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [state, first, count] : batches) {
        SetScissor(state.clip, within ? *within : state.clip);
        Switch(GL_BLEND, state.surface != Surface::Solid);
        Switch(GL_DEPTH_TEST, state.surface != Surface::Flat);
        glDepthMask(state.surface == Surface::Solid);
        (state.textured ? textured : plain).Use();
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    drawCalls += static_cast<int>(batches.size());
    glDisable(GL_SCISSOR_TEST);
}

std::unique_ptr<Renderer> Renderer::Create(StillDrawing still, bool multisample) {
    auto backend = std::make_unique<Backend>();
    backend->multisample = multisample;
    if (!backend->plain.IsLinked() || !backend->textured.IsLinked() || !backend->atlas.IsUsable())
        return nullptr;
    backend->list.keepStill = still != StillDrawing::Anew;
    if (still == StillDrawing::Cached) {
        backend->copyImage = FindCopyImage();
        if (!backend->copyImage)
            Log::Info("The device cannot copy pictures, so the still scene is drawn from its buffers each frame");
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

Renderer::Renderer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Renderer::~Renderer() = default;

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
    return {static_cast<int>((list.vertices.size() + list.still.vertices.size()) / 3) + glowCalls,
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
