/*
 * Compiles, links and sizes the OpenGL objects that the rest of the renderer draws with. A program
 * is made in one go: each stage is compiled and attached, the two are linked, and the shaders are
 * let go. Nothing is thrown on failure; the logs are filled instead, and a caller learns of it by
 * asking IsLinked.
 */
#include "platform/graphics/Gl.h"

#include "engine/core/Log.h"

#include <array>

namespace lapfield {
namespace {

/// The shader is marked for deletion: it goes once detached.
GLuint AttachShader(GLuint program, GLenum type, std::string_view version, std::string_view body) {
    // GLSL wants the version ahead of everything else, and in GLSL ES a fragment shader has no
    // default float precision, so both lines go before the body.
    const std::string source = fmt::format("{}\nprecision highp float;\n{}", version, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that failed is attached all the same, so the link fails too and IsLinked tells the
    // caller.
    if (!compiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Log::Error("A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

} // namespace

Texture::Texture(int width, int height) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Magnification is linear by default, so only the minifying filter is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view version)
    : name_(glCreateProgram()) {
    const GLuint vertex = AttachShader(name_, GL_VERTEX_SHADER, version, vertexSource);
    const GLuint fragment = AttachShader(name_, GL_FRAGMENT_SHADER, version, fragmentSource);
    glLinkProgram(name_);
    // The linked program needs its shaders no more, and the driver frees what it compiled them into.
    glDetachShader(name_, vertex);
    glDetachShader(name_, fragment);
    if (IsLinked())
        return;
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    Log::Error("A shader program does not link: {}", reason.data());
}

bool Program::IsLinked() const {
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

} // namespace lapfield
