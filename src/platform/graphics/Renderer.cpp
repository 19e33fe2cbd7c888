/*
 * Sets up the drawing backend to suit the device and offers its frames three ways: shown in the
 * window, timed offscreen, or read back as a bitmap. Create settles once which optional paths are
 * used, and each frame is then left to Backend::DrawFrame. Drawing for the window may bypass the
 * offscreen frame, while timing and capture pass no viewport and use the frame itself.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DeviceTraits.h"
#include "platform/graphics/RendererBackend.h"
#include "platform/graphics/StillPictureChoice.h"

#include <chrono>
#include <memory>

namespace lapfield {
namespace {

/// Whether the window's own framebuffer keeps an alpha channel, which a compositor may show through. A device that
/// will not say is taken to keep one.
bool WindowHasAlpha() {
    // Errors stay recorded until read, so old ones are drained first; otherwise the check below
    // could blame this query for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
    return glGetError() != GL_NO_ERROR || bits > 0;
}

} // namespace

std::unique_ptr<Renderer> Renderer::Create(StillDrawing still, bool multisample, MovingMeshes moving) {
    auto backend = std::make_unique<Backend>();
    backend->multisample = multisample;
    // These two programs are indispensable, so without them there is no renderer; a missing mesh
    // program merely changes who lights the meshes.
    if (!backend->plain.IsLinked() || !backend->textured.IsLinked())
        return nullptr;
    backend->list.keepStill = still != StillDrawing::Anew;
    backend->meshProgram = MeshProgramFor(moving);
    // The list must agree with the backend: meshes left for the device need a program to draw
    // them.
    backend->list.meshesOnDevice = backend->meshProgram != nullptr;
    backend->copyImage = KeptPictureFor(still);
    // Without a kept picture buffers are always invalidated; with one, only where the device is
    // not a software rasteriser.
    backend->invalidates = !backend->copyImage || !IsSoftware();
    backend->windowHasAlpha = WindowHasAlpha();
    return std::unique_ptr<Renderer>(new Renderer(std::move(backend)));
}

Renderer::Renderer(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

// Defined where Backend is a complete type, which deleting it requires.
Renderer::~Renderer() = default;

bool Renderer::LightsMovingMeshes() const {
    return backend_->meshProgram != nullptr;
}

bool Renderer::KeepsStillPicture() const {
    return backend_->copyImage != nullptr;
}

bool Renderer::Draw(const Viewport& viewport) {
    const bool intoWindow = backend_->DrawFrame(&viewport);
    if (!intoWindow) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The copy fills only the viewport, so the clear blackens the window around it.
        Clear({0.0f, 0.0f, 0.0f}, GL_COLOR_BUFFER_BIT);
        Copy(*backend_->frame, viewport);
    }
    backend_->MakeWindowOpaque();
    return intoWindow;
}

FrameStats Renderer::DrawOffscreen() {
    const auto start = std::chrono::steady_clock::now();
    backend_->DrawFrame();
    // OpenGL calls may return before their work is done; waiting here makes the time cover the
    // drawing too.
    glFinish();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    const DrawList& list = backend_->list;
    // Each glow pass is one call and one triangle, so the same number is added to both counts.
    const int glowCalls = list.glow > 0.0f ? Glow::DRAW_CALLS : 0;
    // Three vertices make a triangle: 300 in the list and 600 in its still part count as 300,
    // before meshes and glow.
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
    // OpenGL returns the bottom row first.
    bitmap.TurnUpsideDown();
    return bitmap;
}

bool Renderer::SavePng(const std::string& path) {
    return Capture().SavePng(path);
}

} // namespace lapfield
