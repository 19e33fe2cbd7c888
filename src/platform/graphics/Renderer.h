// Draws the running engine's frames with OpenGL ES 3.
#pragma once

#include <memory>
#include <string>

namespace lapfield {

struct Bitmap;

/// Pixels of the window, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    double drawMs = 0.0; ///< From walking the scene until the device has finished.
};

/// How the solids that stand still are drawn. Every way gives the same picture.
enum class StillDrawing {
    /// Cached on a software rasteriser, which copies back only the squares that the last frame drew over; Redrawn on a
    /// GPU, which would load and store the whole multisampled picture in every frame to keep it.
    WhereItPays,
    Cached,  ///< Once into a picture that each frame starts from, where the device can copy one exactly.
    Redrawn, ///< Each frame, from the buffers they are kept in, into a target whose samples are dropped once resolved.
    Anew,    ///< Each frame, lit and projected again with everything else.
};

/// Where the meshes drawn with what moves are lit and projected. Both ways give the same picture.
enum class MovingMeshes {
    WhereItPays, ///< By a GPU that can do it exactly, where there is one; a software rasteriser does it slower.
    OnCpu,
    OnGpu, ///< Wherever the device can do it exactly, even on a software rasteriser.
};

/// The GL context must be current for the renderer's whole life. It needs no depth or multisampling of its own; with
/// eight bits of alpha a frame without the glow is resolved straight into it, which spares a copy. A renderer may
/// outlive an engine and serve the next.
class Renderer {
public:
    /// Null, with the reason logged, when the device will not do, and a StartupError naming the fonts when none of them
    /// opens. Without `multisample`, it draws as on a device that cannot.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(StillDrawing still = StillDrawing::WhereItPays,
                                                          bool multisample = true,
                                                          MovingMeshes moving = MovingMeshes::WhereItPays);
    ~Renderer();

    /// Whether the device lights and projects the meshes that move, as the `MovingMeshes` given to Create allowed.
    [[nodiscard]] bool LightsMovingMeshes() const;

    /// Whether frames start from a kept picture of the still solids, as the `StillDrawing` given to Create allowed.
    [[nodiscard]] bool KeepsStillPicture() const;

    /// Draws a frame of the engine's screen size into a part of the window, and blackens the rest. What the window
    /// holds is opaque: its alpha, where it has one, is left at one everywhere. The caller swaps. True if the frame was
    /// resolved straight into the window.
    bool Draw(const Viewport& viewport);

    /// Draws a frame off screen and waits for it.
    FrameStats DrawOffscreen();

    /// Draws a frame off screen and reads it back. Its alpha means nothing.
    [[nodiscard]] Bitmap Capture();

    /// Draws a frame off screen and saves it. A failure is logged.
    [[nodiscard]] bool SavePng(const std::string& path);

private:
    struct Backend;

    explicit Renderer(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> backend_;
};

} // namespace lapfield
