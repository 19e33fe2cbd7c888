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

    /// Copies colour and depth exactly into a target of the same size, samples and buffers: all of it, or the pixels
    /// from `x`, `y` up.
    void CopyInto(const RenderTarget& to, CopyImageFunction copy) const {
        CopyInto(to, copy, 0, 0, width_, height_, true);
    }
    void CopyInto(const RenderTarget& to, CopyImageFunction copy, int x, int y, int width, int height,
                  bool withDepth) const;

private:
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
