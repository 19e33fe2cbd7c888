// What the renderer keeps between frames, and the steps of drawing one.
#pragma once

#include "engine/render/DrawList.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/GlDrawing.h"
#include "platform/graphics/Glow.h"
#include "platform/graphics/MeshProgram.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/StaleTiles.h"
#include "platform/graphics/TextureAtlas.h"

#include <memory>
#include <optional>
#include <span>

namespace lapfield {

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
    /// Sets the alpha of the window's framebuffer to one, where the frame left the glow or the cleared zero in it.
    void MakeWindowOpaque() const;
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
    bool windowHasAlpha = false;

    /// Whether buffers whose contents no longer matter are invalidated, which spares a tiling GPU loading and storing
    /// them. A software rasteriser that keeps the still picture gains nothing by it, and it costs there.
    bool invalidates = true;
};

} // namespace lapfield
