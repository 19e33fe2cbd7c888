// A framebuffer to draw into.
#pragma once

#include "platform/graphics/Gl.h"

#include <optional>

namespace lapfield {

enum class DepthBuffer { Without, With };

/// glCopyImageSubData, or the same from an extension.
using CopyImageFunction = void(GL_APIENTRY*)(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint,
                                             GLint, GLint, GLsizei, GLsizei, GLsizei);

class RenderTarget {
public:
    /// With one sample a pixel, the target can be read as a texture.
    RenderTarget(int width, int height, DepthBuffer depth, int samples = 1);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool IsComplete() const { return complete_; }

    void BindForDrawing() const;
    void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Get()); }
    void BindAsTexture() const { texture_->Bind(); }

    /// Tells the device that what the buffers hold (GL_COLOR_BUFFER_BIT, GL_DEPTH_BUFFER_BIT) is needed no more, so
    /// that a tiling GPU need not store it. Until drawn or cleared again they hold nothing to rely on. Binds the target
    /// for reading.
    void Invalidate(GLbitfield buffers) const;

    /// Copies colour and depth exactly into a target of the same size, samples and buffers: all of it, or the pixels
    /// from `x`, `y` up.
    void CopyInto(const RenderTarget& to, CopyImageFunction copy) const {
        CopyInto(to, copy, 0, 0, width_, height_, true);
    }
    void CopyInto(const RenderTarget& to, CopyImageFunction copy, int x, int y, int width, int height,
                  bool withDepth) const;

private:
    /// A device may keep what an invalidated buffer held, as a software rasteriser does, which would hide a frame that
    /// still relies on it. A build with assertions fills it with what no frame draws: magenta, at the nearest depth.
    void Spoil(GLbitfield buffers) const;

    int width_;
    int height_;
    bool hasDepth_;
    bool complete_ = false;
    GlFramebuffer framebuffer_;
    std::optional<Texture> texture_;
    GlRenderbuffer samples_;
    GlRenderbuffer depth_;
};

} // namespace lapfield
