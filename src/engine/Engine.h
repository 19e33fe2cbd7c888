// The running engine: it owns the scene, the store and everything that is stepped. One exists at a time.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <string>

namespace lapfield {

class Assets;
class ComponentRegistry;
class Inbox;
class Input;
class RoutineRunner;
class Scene;
class Store;
class TweenRunner;
struct Device;

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

struct EngineConfig {
    std::vector<std::string> assetFolders;
    int screenWidth = 750; ///< Pixels.
    int screenHeight = 1334;
    std::uint64_t seed = 0;
};

class Engine {
public:
    Engine(const EngineConfig& config, const Device& device);

    /// Frees everything without running hooks.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Get() {
        LAPFIELD_ASSERT(current_ != nullptr);
        return *current_;
    }

    /// Advances the game by 1/60 s.
    void Step();

    /// Tells the game of a life-cycle event. On a pause and on quitting, the store is on disk when this returns.
    void Notify(AppEvent event);
    Signal<AppEvent> onAppEvent;

    /// Asks whoever runs the engine to quit after this step.
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    /// In pixels. Screen points have their origin at the bottom left.
    [[nodiscard]] int ScreenWidth() const { return screenWidth_; }
    [[nodiscard]] int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    [[nodiscard]] std::int64_t Frame() const { return frame_; }
    [[nodiscard]] const Device& GetDevice() const;
    [[nodiscard]] Assets& GetAssets();
    [[nodiscard]] Store& GetStore();
    [[nodiscard]] Scene& GetScene();
    [[nodiscard]] Input& GetInput();
    [[nodiscard]] ComponentRegistry& Registry();
    [[nodiscard]] RoutineRunner& Routines();
    [[nodiscard]] TweenRunner& Tweens();

    /// Shared, so that a thread may still post to it after the engine is gone.
    [[nodiscard]] std::shared_ptr<Inbox> GetInbox() const;

private:
    struct Systems;

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Systems> systems_;
    std::int64_t frame_ = 0;
    int screenWidth_;
    int screenHeight_;
    bool quitRequested_ = false;
};

} // namespace lapfield
