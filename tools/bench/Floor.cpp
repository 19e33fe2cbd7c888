/*
 * Measures the cheapest frame that still takes the game's route to the screen: clear, one full
 * cover, resolve, copy, swap. MeasureFloor sets up an offscreen window, two framebuffers and a
 * small program, then runs the same draw twice over, first flat out under a CostMeter for each
 * frame and then paced by CoresAtCap. A pixel read back at the end proves that the frames timed
 * were really drawn.
 */
#include "Costs.h"
#include "engine/core/Log.h"
#include "platform/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <bit>
#include <stdexcept>

namespace lapfield {
namespace {

// The same size as PHONE in Table.cpp, which divides the game's costs by these; the ratios mean
// nothing if the two differ.
constexpr int WIDTH = 750;
constexpr int HEIGHT = 1334;
constexpr int SAMPLES = 4;
constexpr int WARM_UP_FRAMES = 10;

/// The game's vertex: a clip position, a place in the atlas and a colour.
struct FloorVertex {
    // 16 + 8 + 4 = 28 bytes, with the colour at offset 24. The shader does not read uv, but its
    // bytes are uploaded with the rest.
    std::array<float, 4> position;
    std::array<float, 2> uv;
    std::array<std::uint8_t, 4> color;
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The locations 0 and 2 must match the attributes that MeasureFloor enables. A failed compile or
// link surfaces there too: using an unlinked program raises a GL error, which stays set until the
// closing check reads it.
GLuint Link() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, "#version 300 es\n"
                                                    "layout(location = 0) in vec4 position;\n"
                                                    "layout(location = 2) in vec4 tint;\n"
                                                    "out vec4 color;\n"
                                                    "void main() { gl_Position = position; color = tint; }\n");
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                        "precision mediump float;\n"
                                                        "in vec4 color;\n"
                                                        "out vec4 result;\n"
                                                        "void main() { result = color; }\n");
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program is still attached to both shaders, so GL only marks them here and frees them
    // with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

/// A framebuffer with a colour buffer, and with depth when multisampled.
struct Target {
    Target(int samples) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(2, buffers.data());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, WIDTH, HEIGHT);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        // Only the multisampled target is drawn into with a depth test; the other just receives a
        // colour blit.
        if (samples > 0) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, WIDTH, HEIGHT);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the floor's framebuffer is incomplete");
    }
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(2, buffers.data());
    }
    // A copy would delete the same GL names a second time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
};

// Leaves both bindings changed, which is why draw binds its target anew each frame. Resolving
// samples needs equal rectangles and formats on both sides. Framebuffer 0 is the window.
void Blit(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, WIDTH, HEIGHT, 0, 0, WIDTH, HEIGHT, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

FloorCosts MeasureFloor(int frames, double capSeconds) {
    // Made first and so destroyed last, as the targets' destructors still call GL.
    const GlWindow window = GlWindow::Offscreen({WIDTH, HEIGHT});
    const Target multisampled(SAMPLES);
    const Target resolved(0);
    const GLuint program = Link();
    glUseProgram(program);

    // The green of 160 is what the check at the end looks for. The clear colour's green comes to
    // about 179, so a frame that was cleared but not covered fails.
    constexpr std::array<std::uint8_t, 4> GROUND{90, 160, 90, 255};
    const std::array<FloorVertex, 6> cover{{{{-1, -1, 0.5f, 1}, {}, GROUND},
                                            {{1, -1, 0.5f, 1}, {}, GROUND},
                                            {{1, 1, 0.5f, 1}, {}, GROUND},
                                            {{-1, -1, 0.5f, 1}, {}, GROUND},
                                            {{1, 1, 0.5f, 1}, {}, GROUND},
                                            {{-1, 1, 0.5f, 1}, {}, GROUND}}};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof cover, cover.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
    glEnableVertexAttribArray(2);
    // Normalised, so 160 reaches the shader as 160 / 255. GL takes the byte offset into the bound
    // buffer in the guise of a pointer.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FloorVertex),
                          std::bit_cast<const void*>(offsetof(FloorVertex, color)));
    glEnable(GL_DEPTH_TEST);

    const auto draw = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.framebuffer);
        glViewport(0, 0, WIDTH, HEIGHT);
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The vertices never change, yet they are sent every frame so that the upload is part of
        // the cost.
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof cover, cover.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cover.size()));
        Blit(multisampled.framebuffer, resolved.framebuffer);
        Blit(resolved.framebuffer, 0);
        SDL_GL_SwapWindow(window.Native());
        // Waits until GL has done the work; otherwise the meter could stop with the drawing still
        // under way.
        glFinish();
    };
    std::vector<FrameCost> costs;
    for (int frame = 0; frame < WARM_UP_FRAMES + frames; ++frame) {
        const CostMeter meter;
        draw();
        if (frame >= WARM_UP_FRAMES)
            costs.push_back(meter.Stop());
    }
    // Draws one frame at each waking, however many steps fell due, as the floor has no game to
    // step.
    const double coresAtCap = CoresAtCap(capSeconds, [&draw](int) { draw(); });

    std::array<std::uint8_t, 4> pixel{};
    // Read from the resolved target, since the window's back buffer is undefined after a swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer);
    glReadPixels(WIDTH / 2, HEIGHT / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    const bool drawn = glGetError() == GL_NO_ERROR && pixel[1] == GROUND[1];
    // Freed before the check, so that the throw leaves neither behind.
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
    if (!drawn)
        throw std::runtime_error("the floor's frame was not drawn");
    return {Summarise(std::move(costs)), coresAtCap};
}

} // namespace lapfield
