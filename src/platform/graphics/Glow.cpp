/*
 * Makes shining surfaces bleed light into their surroundings in four passes: shrink the frame
 * weighted by its alpha, blur across, blur down, and add the result to the frame. Two small
 * pictures take turns as source and target, since a pass cannot read the picture it draws into.
 * The frame is sampled as a texture and so must have one sample a pixel.
 */
#include "platform/graphics/Glow.h"

#include <algorithm>

namespace lapfield {
namespace {

/// The blur works on a picture this wide whatever the screen, so that it reaches equally far on all of them.
constexpr int BLUR_WIDTH = 188;
constexpr float STRENGTH = 1.3f;

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole
// target without any vertex buffer.
constexpr std::string_view WHOLE_TARGET = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view EXTRACT = R"(
uniform sampler2D source;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
vec3 Shine(float x, float y) {
    vec4 texel = texture(source, uv + reach * vec2(x, y));
    return texel.rgb * texel.a;
}
void main() {
    result = vec4((Shine(-1.0, -1.0) + Shine(1.0, -1.0) + Shine(-1.0, 1.0) + Shine(1.0, 1.0)) * 0.25, 0.0);
})";

// A bell curve over thirteen texels; each tap beside the middle falls between two of them.
constexpr std::string_view BLUR = R"(
uniform sampler2D source;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
vec4 Pair(float texels) {
    return texture(source, uv + reach * texels) + texture(source, uv - reach * texels);
}
void main() {
    result = texture(source, uv) * 0.16 + Pair(1.44) * 0.25 + Pair(3.37) * 0.125 + Pair(5.3) * 0.045;
})";

// Here `reach` is no distance: its first component is the brightness of the added light.
constexpr std::string_view ADD = R"(
uniform sampler2D source;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(source, uv) * reach.x;
})";

void Pass(const Program& program, const RenderTarget& from, const RenderTarget& to, float x, float y) {
    to.BindForDrawing();
    from.BindAsTexture();
    program.Use();
    glUniform2f(program.Uniform("reach"), x, y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

Glow::Glow() : extract_(WHOLE_TARGET, EXTRACT), blur_(WHOLE_TARGET, BLUR), add_(WHOLE_TARGET, ADD) {}

void Glow::Apply(const RenderTarget& frame, float intensity) {
    // A frame of 1920 by 1080 gives 188 * 1080 / 1920 = 105 rows; a very wide one still gets one.
    const int height = std::max(BLUR_WIDTH * frame.Height() / frame.Width(), 1);
    if (!light_ || light_->Height() != height) {
        light_.emplace(BLUR_WIDTH, height, DepthBuffer::Without);
        halfBlurred_.emplace(BLUR_WIDTH, height, DepthBuffer::Without);
    }
    const float texelX = 1.0f / BLUR_WIDTH;
    const float texelY = 1.0f / static_cast<float>(height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Pass(extract_, frame, *light_, texelX / 4.0f, texelY / 4.0f);
    // The weights sum to 0.16 + 2 * (0.25 + 0.125 + 0.045) = 1, so the blur spreads light without
    // brightening it.
    Pass(blur_, *light_, *halfBlurred_, texelX, 0.0f);
    Pass(blur_, *halfBlurred_, *light_, 0.0f, texelY);
    // The last pass must blend to keep the frame beneath; it uses whichever blend function is
    // current.
    glEnable(GL_BLEND);
    Pass(add_, *light_, frame, intensity * STRENGTH, 0.0f);
}

} // namespace lapfield
