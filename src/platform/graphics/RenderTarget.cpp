#include "platform/graphics/RenderTarget.h"

namespace lapfield {

RenderTarget::RenderTarget(int width, int height, DepthBuffer depth, int samples)
    : width_(width), height_(height), hasDepth_(depth == DepthBuffer::With) {
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    if (samples > 1) {
        attach(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        texture_.emplace(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Name(), 0);
    }
    if (hasDepth_)
        attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::CopyInto(const RenderTarget& to, CopyImageFunction copy, int x, int y, int width, int height,
                            bool withDepth) const {
    if (texture_)
        copy(texture_->Name(), GL_TEXTURE_2D, 0, x, y, 0, to.texture_->Name(), GL_TEXTURE_2D, 0, x, y, 0, width, height,
             1);
    else
        copy(samples_.Get(), GL_RENDERBUFFER, 0, x, y, 0, to.samples_.Get(), GL_RENDERBUFFER, 0, x, y, 0, width, height,
             1);
    if (hasDepth_ && withDepth)
        copy(depth_.Get(), GL_RENDERBUFFER, 0, x, y, 0, to.depth_.Get(), GL_RENDERBUFFER, 0, x, y, 0, width, height, 1);
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Get());
    glViewport(0, 0, width_, height_);
}

} // namespace lapfield
