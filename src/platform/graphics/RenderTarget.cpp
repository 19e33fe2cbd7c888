/*
 * Builds an offscreen framebuffer and moves its contents about: into another target, or out of
 * use. The colour lives in a texture when there is one sample a pixel and in a renderbuffer when
 * there are more, and whether texture_ is set tells the methods which. The choice is made once, in
 * the constructor, which records completeness for the caller to check and leaves the new
 * framebuffer bound for both drawing and reading.
 */
#include "platform/graphics/RenderTarget.h"

#include <array>

namespace lapfield {

RenderTarget::RenderTarget(int width, int height, DepthBuffer depth, int samples)
    : width_(width), height_(height), hasDepth_(depth == DepthBuffer::With) {
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        // Zero samples asks for ordinary storage, so one call serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    if (samples > 1) {
        attach(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        // Only this branch allows BindAsTexture, which needs the texture to exist.
        texture_.emplace(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Name(), 0);
    }
    if (hasDepth_)
        attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::CopyInto(const RenderTarget& to, CopyImageFunction copy, int x, int y, int width, int height,
                            bool withDepth) const {
    // Both targets must store their colour the same way, as the kind is read from this one alone.
    if (texture_)
        copy(texture_->Name(), GL_TEXTURE_2D, 0, x, y, 0, to.texture_->Name(), GL_TEXTURE_2D, 0, x, y, 0, width, height,
             1);
    else
        copy(samples_.Get(), GL_RENDERBUFFER, 0, x, y, 0, to.samples_.Get(), GL_RENDERBUFFER, 0, x, y, 0, width, height,
             1);
    if (hasDepth_ && withDepth)
        copy(depth_.Get(), GL_RENDERBUFFER, 0, x, y, 0, to.depth_.Get(), GL_RENDERBUFFER, 0, x, y, 0, width, height, 1);
}

void RenderTarget::Invalidate(GLbitfield buffers) const {
    std::array<GLenum, 2> attachments{};
    std::size_t count = 0;
    if ((buffers & GL_COLOR_BUFFER_BIT) != 0)
        attachments[count++] = GL_COLOR_ATTACHMENT0;
    if (hasDepth_ && (buffers & GL_DEPTH_BUFFER_BIT) != 0)
        attachments[count++] = GL_DEPTH_ATTACHMENT;
    // Asking a target without depth to drop only its depth ends here, and the binding for reading
    // stays as it was.
    if (count == 0)
        return;
    BindForReading();
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLsizei>(count), attachments.data());
#ifndef NDEBUG
    // The depth bit is taken out where there is no such buffer, so only what was invalidated is
    // spoilt.
    Spoil(hasDepth_ ? buffers : buffers & ~static_cast<GLbitfield>(GL_DEPTH_BUFFER_BIT));
#endif
}

void RenderTarget::Spoil(GLbitfield buffers) const {
    // All state changed below is saved first and put back after, so that a build with assertions
    // goes on drawing with the same state as one without.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthWritten = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWritten);
    std::array<GLfloat, 4> clearColour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour.data());
    GLfloat clearDepth = 1.0f;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Get());
    // Both the scissor and the depth mask limit glClear, and would leave part of the old contents
    // standing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClearDepthf(0.0f);
    glClear(buffers);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    (scissored == GL_TRUE ? glEnable : glDisable)(GL_SCISSOR_TEST);
    glDepthMask(depthWritten);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glClearDepthf(clearDepth);
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Get());
    // The viewport is not part of a framebuffer, so it is set along with each binding; whoever
    // draws into the window next must set its own.
    glViewport(0, 0, width_, height_);
}

} // namespace lapfield
