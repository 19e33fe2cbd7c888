// One run of the game, from its boot scene to quitting. The window program and the headless tools step it.
#pragma once

#include "engine/Engine.h"

namespace lapfield {

struct GameConfig {
    EngineConfig engine;
    std::string remoteConfigUrl; ///< Empty for the address in the settings.
    bool debug = false;
};

class Game {
public:
    Game(const GameConfig& config, const Device& device);

    /// Frees the game as it stands. Call Quit first for an orderly end.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] Engine& GetEngine() { return engine_; }

    /// Throws a runtime_error, in words for the player, once it is plain that the scenes will never start the game.
    void Step();

    /// Loading is over and the main state was entered.
    [[nodiscard]] bool IsPlaying() const;

    /// The app goes to the background and comes back. It is not stepped in between.
    void Leave();
    void Return();
    void Quit();

private:
    Engine engine_;
    int stepsUnlaunched_ = 0;
    bool isAway_ = false;
};

} // namespace lapfield
