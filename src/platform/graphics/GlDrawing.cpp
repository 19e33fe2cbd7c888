/*
 * Wraps the OpenGL state changes shared by the drawing code: feeding lit vertices to attributes,
 * growing a stream buffer, clipping, clearing and copying a picture. The functions keep no state
 * of their own and act on what is bound, so the vertex buffer must be bound before Fill.
 */
#include "platform/graphics/GlDrawing.h"

#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <bit>

namespace lapfield {
namespace {

// The attributes below read a vertex as four floats, two floats and four bytes, packed in that order.
static_assert(sizeof(Vertex) == 28 && offsetof(Vertex, position) == 0 && offsetof(Vertex, uv) == 16 &&
              offsetof(Vertex, color) == 24 && sizeof(Vertex::position) == 16 && sizeof(Vertex::uv) == 8);

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Normalising turns colour bytes into 0 to 1, so 255 arrives as 1.0; it has no effect on the
    // float attributes.
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), std::bit_cast<const void*>(offset));
}

} // namespace

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void BindVertices(const GlBuffer& buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Fill(GLsizeiptr& capacity, std::span<const Vertex> vertices, GLenum usage) {
    const auto bytes = static_cast<GLsizeiptr>(vertices.size_bytes());
    if (bytes > capacity) {
        // Half as much again is reserved: 100 vertices, 2800 bytes, allocate 4200, so up to 150
        // fit before the next allocation.
        capacity = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, usage);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void SetScissor(const Rect& clip, const Rect& within) {
    const glm::ivec2 low(glm::round(glm::max(clip.min, within.min)));
    const glm::ivec2 high(glm::round(glm::min(clip.max, within.max)));
    // Rectangles that do not meet give a negative size, which OpenGL rejects, leaving the old
    // scissor in place; zero clips everything away.
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

void Clear(Color color, GLbitfield buffers) {
    // glClear obeys the depth mask, so with writing off the depth would survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 0.0f);
    glClear(buffers);
}

void Copy(const RenderTarget& source, const Viewport& to) {
    source.BindForReading();
    const bool sameSize = to.width == source.Width() && to.height == source.Height();
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), to.x, to.y, to.x + to.width, to.y + to.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace lapfield
