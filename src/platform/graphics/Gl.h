// Owners of OpenGL objects.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace lapfield {

template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    ~GlName() { Delete(1, &name_); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    [[nodiscard]] GLuint Get() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Eight bits a channel, filtered and clamped.
class Texture {
public:
    Texture(int width, int height);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_.Get()); }
    [[nodiscard]] GLuint Name() const { return name_.Get(); }

private:
    GlName<glGenTextures, glDeleteTextures> name_;
};

class Program {
public:
    /// The sources come without their version line, which `version` gives for both. A failure is logged.
    Program(std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view version = "#version 300 es");
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool IsLinked() const;
    void Use() const { glUseProgram(name_); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

} // namespace lapfield
