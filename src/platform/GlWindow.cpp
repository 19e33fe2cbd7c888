#include "platform/GlWindow.h"

#include "platform/StartupError.h"

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lapfield {
namespace {

constexpr glm::vec2 PHONE_SIZE{750.0f, 1334.0f};
constexpr float DISPLAY_SHARE = 0.92f;
constexpr float WIDEST_ASPECT = 0.75f;

glm::ivec2 FitDisplay() {
    const glm::vec2 room = GlWindow::RoomOnDisplay(0) / PHONE_SIZE;
    return glm::round(PHONE_SIZE * glm::min(room.x, room.y));
}

/// The canvas is as wide on every screen, so on one wider than a tablet's the dialogs' buttons would be out of reach.
glm::ivec2 Playable(glm::vec2 size) {
    size.x = glm::min(size.x, size.y * WIDEST_ASPECT);
    // A size that was asked for may use the whole display.
    const glm::vec2 room = GlWindow::RoomOnDisplay(0) / DISPLAY_SHARE / size;
    return glm::max(glm::round(size * glm::min(glm::min(room.x, room.y), 1.0f)), 1.0f);
}

/// Left to itself, SDL settles for a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// glibc gives every thread that allocates under contention a heap of its own, which stays resident once the thread
/// is idle. The threads that rasterise pictures work in short bursts while the main thread waits for them, so one
/// heap serves all threads at the cost of little waiting, and saves some megabytes for each of them.
///
/// glibc also raises the size from which a block gets pages of its own to that of the largest such block freed, up to
/// 32 MB, and then keeps up to twice that free at the top of the heap. After the first pictures, models and drawing
/// buffers have come and gone, blocks of megabytes come from the heap and their pages stay resident when they are
/// freed. A fixed size keeps every block of a megabyte or more in pages of its own, which go back when it is freed.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace

GlWindow GlWindow::Offscreen(glm::ivec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {glm::max(size, 1), true};
}

GlWindow GlWindow::OnDisplay(std::optional<glm::ivec2> size) {
    // SDL turns these into a quit event, but only where they were not inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_APP_NAME, "Lapfield");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {size, false};
}

glm::vec2 GlWindow::RoomOnDisplay(int display) {
    SDL_Rect bounds;
    return SDL_GetDisplayUsableBounds(display, &bounds) == 0 ? glm::vec2(bounds.w, bounds.h) * DISPLAY_SHARE
                                                             : PHONE_SIZE;
}

GlWindow::GlWindow(std::optional<glm::ivec2> size, bool offscreen)
    : video_(SDL_INIT_VIDEO), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    KeepTheHeapSmall();
    if (!video_.IsRunning())
        throw StartupError(fmt::format("There is no display to open a window on: {}.", SDL_GetError()));
    if (!HasDisplay())
        throw StartupError("There is no display to open a window on. Start the game from a desktop.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The alpha channel lets the multisampled picture, whose format the window must then match, be resolved straight
    // into the window, which spares a copy of each frame. The renderer leaves that alpha at one everywhere, so that a
    // compositor shows nothing of what lies behind.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // There is no display to fit an offscreen window to.
    chosenSize_ = offscreen ? *size : size ? Playable(*size) : FitDisplay();
    const Uint32 style = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow("Lapfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosenSize_.x,
                                   chosenSize_.y, SDL_WINDOW_OPENGL | style));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        throw StartupError(fmt::format("Lapfield needs OpenGL ES 3.0, which this machine does not offer ({}). Install "
                                       "the graphics card's driver, or Mesa.",
                                       SDL_GetError()));
    }
}

} // namespace lapfield
