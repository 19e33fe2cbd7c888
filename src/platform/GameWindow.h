// The player's window: it shows the game at a fixed aspect, and reports the pointer and the life cycle.
#pragma once

#include "engine/core/Math.h"
#include "platform/GlWindow.h"
#include "platform/graphics/Renderer.h"

#include <chrono>

union SDL_Event;

namespace lapfield {

class Input;

class GameWindow {
public:
    /// Throws a StartupError where the game cannot be shown.
    explicit GameWindow(std::optional<glm::ivec2> size);

    void SetIcon(const std::string& svgFile);

    /// Takes the events that are waiting. While the app is away it first sleeps until there is one.
    void HandleEvents(Input& input);

    /// Minimised or in the background. Merely being out of focus does not count.
    [[nodiscard]] bool IsAway() const;
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    /// The part of the window that the game fills.
    [[nodiscard]] Viewport Picture() const;

    void Draw();

    /// Puts up a message box, for a player who started the game from a desktop and has no terminal to read.
    static void ShowFailure(const std::string& message);

private:
    void Handle(const SDL_Event& event, Input& input);
    void HandlePointer(const SDL_Event& event, Input& input);
    [[nodiscard]] Vec2 ToPicture(int windowX, int windowY) const;
    void RestoreAspect();

    GlWindow window_;
    std::unique_ptr<Renderer> renderer_;
    glm::ivec2 shape_{0};     ///< The first size, whose aspect is kept.
    glm::ivec2 settled_{0};   ///< The size before the resizing that is under way.
    glm::ivec2 corrected_{0}; ///< The last size that had the wrong aspect.
    std::optional<std::chrono::steady_clock::time_point> resizedAt_;
    Vec2 pointer_{0.0f};
    bool pressed_ = false;
    bool inBackground_ = false;
    bool quitRequested_ = false;
};

} // namespace lapfield
