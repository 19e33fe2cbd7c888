#include "platform/GameWindow.h"

#include "engine/ui/Input.h"
#include "platform/StartupError.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace lapfield {
namespace {

constexpr float MIN_SIDE = 100.0f;

/// Setting the size while the player is still dragging the frame would fight the window manager.
constexpr auto RESIZE_PAUSE = std::chrono::milliseconds(400);

/// A signal that reaches another thread does not end the wait for events.
constexpr int AWAY_WAKE_MILLIS = 500;

/// A press that ends here clicks nothing.
constexpr Vec2 OFF_SCREEN{-10000.0f};

/// The largest size of that shape that fits the room.
glm::ivec2 FitInside(Vec2 shape, Vec2 room) {
    const Vec2 scale = room / shape;
    return glm::max(glm::round(shape * glm::min(scale.x, scale.y)), 1.0f);
}

/// Apart from rounding.
bool HasShape(glm::ivec2 size, glm::ivec2 shape) {
    return glm::all(glm::lessThanEqual(size - FitInside(shape, size), glm::ivec2(2)));
}

glm::ivec2 SizeOf(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

/// More than the window's size on a display that is scaled.
glm::ivec2 PixelsOf(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

} // namespace

GameWindow::GameWindow(std::optional<glm::ivec2> size)
    : window_(GlWindow::OnDisplay(size)), renderer_(Renderer::Create()) {
    if (!renderer_)
        throw StartupError("Lapfield cannot draw on this machine; the log says why.");
    settled_ = SizeOf(window_.Native());
    shape_ = window_.ChosenSize();
    const glm::ivec2 least = glm::ceil(Vec2(shape_) * MIN_SIDE / static_cast<float>(glm::min(shape_.x, shape_.y)));
    SDL_SetWindowMinimumSize(window_.Native(), least.x, least.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void GameWindow::SetIcon(const std::string& svgFile) {
    SDL_Surface* icon = IMG_Load(svgFile.c_str());
    if (icon)
        SDL_SetWindowIcon(window_.Native(), icon);
    SDL_FreeSurface(icon);
}

void GameWindow::HandleEvents(Input& input) {
    if (IsAway())
        SDL_WaitEventTimeout(nullptr, AWAY_WAKE_MILLIS);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, input);

    if (IsAway() && std::exchange(pressed_, false))
        input.Release(OFF_SCREEN);
    if (resizedAt_ && std::chrono::steady_clock::now() - *resizedAt_ > RESIZE_PAUSE)
        RestoreAspect();
}

bool GameWindow::IsAway() const {
    return inBackground_ || (SDL_GetWindowFlags(window_.Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Viewport GameWindow::Picture() const {
    const glm::ivec2 room = PixelsOf(window_.Native());
    const glm::ivec2 size = HasShape(room, shape_) ? room : FitInside(shape_, room);
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

void GameWindow::Draw() {
    renderer_->Draw(Picture());
    SDL_GL_SwapWindow(window_.Native());
}

void GameWindow::ShowFailure(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lapfield", message.c_str(), nullptr);
}

void GameWindow::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quitRequested_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        inBackground_ = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_RESIZED)
            resizedAt_ = std::chrono::steady_clock::now();
        break;
    default:
        HandlePointer(event, input);
    }
}

// SDL reports the first finger as the mouse and leaves the other fingers out, which is the single touch wanted here.
void GameWindow::HandlePointer(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointer_ = ToPicture(event.motion.x, event.motion.y);
        input.Move(pointer_);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(pressed_, true))
            input.Press(ToPicture(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false))
            input.Release(ToPicture(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        input.Wheel(pointer_, event.wheel.preciseY);
        break;
    default:
        break;
    }
}

Vec2 GameWindow::ToPicture(int windowX, int windowY) const {
    const Vec2 fraction = (Vec2(windowX, windowY) + 0.5f) / Vec2(SizeOf(window_.Native()));
    const Viewport picture = Picture();
    return Vec2(fraction.x, 1.0f - fraction.y) * Vec2(PixelsOf(window_.Native())) - Vec2(picture.x, picture.y);
}

// The side that was changed more decides. A window that may not choose its size shows black bars instead.
void GameWindow::RestoreAspect() {
    resizedAt_.reset();
    SDL_Window* window = window_.Native();
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0)
        return;

    const glm::ivec2 size = SizeOf(window);
    const glm::ivec2 change = glm::abs(size - settled_);
    settled_ = size;
    // A size that comes back after it was corrected is one that the window manager insists on.
    if (HasShape(size, shape_) || size == std::exchange(corrected_, size))
        return;
    const Vec2 room = GlWindow::RoomOnDisplay(SDL_GetWindowDisplayIndex(window));
    settled_ = FitInside(shape_, change.x > change.y ? Vec2(size.x, room.y) : Vec2(room.x, size.y));
    SDL_SetWindowSize(window, settled_.x, settled_.y);
}

} // namespace lapfield
