#include "platform/graphics/Renderer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "platform/graphics/Glow.h"
#include "platform/graphics/TextureAtlas.h"

#include <algorithm>
#include <bit>
#include <chrono>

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

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), std::bit_cast<const void*>(offset));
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
    void DrawFrame();
    void FitScreen();
    void Upload();
    void DrawScene();
    void DrawBatches(const std::vector<Batch>& batches);

    Program plain{VERTEX, PLAIN};
    Program textured{VERTEX, TEXTURED};
    GlBuffer vertices;
    GLsizeiptr bufferBytes = 0; ///< It only grows: a new size costs the driver a fresh, cleared allocation.
    TextureAtlas atlas;
    Glow glow;
    DrawList list;
    std::optional<RenderTarget> frame;
    std::optional<RenderTarget> multisampled;
};

void Renderer::Backend::DrawFrame() {
    // Blending may dim the glow that the alpha channel holds, but never adds to it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    FitScreen();
    do {
        list.Build(atlas);
    } while (atlas.MakeRoom());
    Upload();

    DrawScene();
    if (list.glow > 0.0f)
        glow.Apply(*frame, list.glow);
    if (std::ranges::any_of(list.overlay, [](const Batch& batch) { return batch.state.surface != Surface::Flat; }))
        Clear({}, GL_DEPTH_BUFFER_BIT);
    DrawBatches(list.overlay);
}

void Renderer::Backend::FitScreen() {
    const int width = std::max(Engine::Get().ScreenWidth(), 1);
    const int height = std::max(Engine::Get().ScreenHeight(), 1);
    if (frame && frame->Width() == width && frame->Height() == height)
        return;
    frame.emplace(width, height, DepthBuffer::With);
    if (!frame->IsComplete())
        Log::Error("The device cannot draw {}x{} pixels", width, height);
    multisampled.emplace(width, height, DepthBuffer::With, SAMPLES);
    if (!multisampled->IsComplete())
        multisampled.reset();
    // Drivers compile a shader at its first use, which would otherwise stall the switch to a world that glows.
    glow.Apply(*frame, 0.0f);
}

void Renderer::Backend::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    const auto bytes = static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex));
    if (bytes > bufferBytes) {
        bufferBytes = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, bufferBytes, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.vertices.data());
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    textured.Use();
    glUniform1f(textured.Uniform("texelSize"), 1.0f / static_cast<float>(atlas.Side()));
}

void Renderer::Backend::DrawScene() {
    const bool smoothed = multisampled && !list.scene.empty();
    (smoothed ? multisampled : frame)->BindForDrawing();
    Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBatches(list.scene);
    if (!smoothed)
        return;
    frame->BindForDrawing();
    Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
}

void Renderer::Backend::DrawBatches(const std::vector<Batch>& batches) {
    atlas.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [state, first, count] : batches) {
        const glm::ivec2 low(glm::round(state.clip.min));
        const glm::ivec2 high(glm::round(state.clip.max));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        Switch(GL_BLEND, state.surface != Surface::Solid);
        Switch(GL_DEPTH_TEST, state.surface != Surface::Flat);
        glDepthMask(state.surface == Surface::Solid);
        (state.textured ? textured : plain).Use();
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    glDisable(GL_SCISSOR_TEST);
}

std::unique_ptr<Renderer> Renderer::Create() {
    auto backend = std::make_unique<Backend>();
    if (!backend->plain.IsLinked() || !backend->textured.IsLinked() || !backend->atlas.IsUsable())
        return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

Renderer::Renderer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Viewport& viewport) {
    backend_->DrawFrame();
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
    return {static_cast<int>(list.vertices.size() / 3) + glowCalls,
            static_cast<int>(list.scene.size() + list.overlay.size()) + glowCalls, taken.count()};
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
