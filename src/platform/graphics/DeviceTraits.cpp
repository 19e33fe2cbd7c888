/*
 * Asks the OpenGL ES context what it can do, so that context must be current on the calling
 * thread.
 */
#include "platform/graphics/DeviceTraits.h"

#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace lapfield {

// Goes by the version alone: 3.1 fails, while 3.2 and 4.0 pass.
bool KnowsPrecise() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 2);
}

bool IsSoftware() {
    const auto* name = std::bit_cast<const char*>(glGetString(GL_RENDERER));
    // A missing name becomes an empty one, which matches nothing and so counts as hardware.
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
        [renderer](std::string_view software) { return renderer.find(software) != std::string_view::npos; });
}

// Copying between images is core from ES 3.2; before that it comes from an extension, whose
// function carries the extension's suffix. Support is checked first because a non-null address
// does not prove it. Null means that the caller has to copy some other way.
CopyImageFunction FindCopyImage() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major > 3 || (major == 3 && minor >= 2))
        return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const std::string_view name = std::bit_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name == "GL_EXT_copy_image")
            return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubDataEXT"));
        if (name == "GL_OES_copy_image")
            return std::bit_cast<CopyImageFunction>(SDL_GL_GetProcAddress("glCopyImageSubDataOES"));
    }
    return nullptr;
}

} // namespace lapfield
