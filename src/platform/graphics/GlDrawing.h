// The stream of lit vertices as OpenGL draws it, and the few calls that every part of the renderer makes.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "platform/graphics/Gl.h"

#include <span>
#include <string_view>

namespace lapfield {

class RenderTarget;
struct Viewport;

/// Of the lit vertices, as the draw list gives them: plain or from the atlas.
inline constexpr std::string_view VERTEX = R"(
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

inline constexpr std::string_view PLAIN = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

inline constexpr std::string_view TEXTURED = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(atlas, uv) * color;
})";

void Switch(GLenum feature, bool on);

/// Reads the draw list's vertices from the buffer, as attributes 0 to 2.
void BindVertices(const GlBuffer& buffer);

/// Into the bound buffer, from its start; the buffer only grows, for a new size costs the driver a fresh, cleared
/// allocation.
void Fill(GLsizeiptr& capacity, std::span<const Vertex> vertices, GLenum usage);

/// To the pixels that lie in both.
void SetScissor(const Rect& clip, const Rect& within);

void Clear(Color color, GLbitfield buffers);

/// To the framebuffer that is bound for drawing.
void Copy(const RenderTarget& source, const Viewport& to);

} // namespace lapfield
