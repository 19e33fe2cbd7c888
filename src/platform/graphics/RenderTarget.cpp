#include "platform/graphics/RenderTarget.h"

namespace lapfield {

RenderTarget::RenderTarget(int width, int height, DepthBuffer depth, int samples) : width_(width), height_(height) {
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
    if (depth == DepthBuffer::With)
        attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Get());
    glViewport(0, 0, width_, height_);
}

} // namespace lapfield
