// An SDL window whose OpenGL ES 3.0 context is current while it exists.
#pragma once

#include "platform/SdlSubsystem.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

struct SDL_Window;

namespace lapfield {

/// Both ways to make one throw a StartupError where there is no such context to be had.
class GlWindow {
public:
    /// For drawing into the renderer's own buffers; needs no display. Its own pixels are only seen by a benchmark that
    /// copies the picture to them as the game copies it to a window.
    [[nodiscard]] static GlWindow Offscreen(glm::ivec2 size = glm::ivec2(1));

    /// Without a size, it has a phone's shape and is as large as the display allows. A given size is narrowed to a
    /// tablet's shape if it is wider, and shrunk if the display is smaller.
    [[nodiscard]] static GlWindow OnDisplay(std::optional<glm::ivec2> size);

    /// The largest size that a window can have on a display with its title bar still in sight.
    [[nodiscard]] static glm::vec2 RoomOnDisplay(int display);

    [[nodiscard]] SDL_Window* Native() const { return window_.get(); }

    /// The size that it was opened with, whatever the window manager made of it.
    [[nodiscard]] glm::ivec2 ChosenSize() const { return chosenSize_; }

private:
    GlWindow(std::optional<glm::ivec2> size, bool offscreen);

    SdlSubsystem video_;
    glm::ivec2 chosenSize_{};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace lapfield
