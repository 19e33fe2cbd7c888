#include "app/Game.h"

#include "app/GameComponents.h"
#include "app/GameStateMgr.h"
#include "engine/scene/Scene.h"
#include "framework/core/AppOptions.h"

#include <stdexcept>

namespace lapfield {
namespace {

/// Sound scenes begin to load within the first two steps.
constexpr int MAX_STEPS_UNLAUNCHED = 10;

} // namespace

Game::Game(const GameConfig& config, const Device& device) : engine_(config.engine, device) {
    AppOptions::Instance().remoteConfigUrl = config.remoteConfigUrl;
    AppOptions::Instance().debug = config.debug;
    RegisterGameComponents(engine_.Registry());
    engine_.GetScene().Load("Boot");
}

Game::~Game() {
    Singletons::TearDown();
}

void Game::Step() {
    engine_.Step();
    if (GameStateMgr::Instance().CurState() == GameState::None && ++stepsUnlaunched_ >= MAX_STEPS_UNLAUNCHED)
        throw std::runtime_error("The game cannot start: Scenes/Boot.yaml or Scenes/Main.yaml is missing or damaged.");
}

bool Game::IsPlaying() const {
    return GameStateMgr::Instance().CurState() == GameState::Main;
}

void Game::Leave() {
    isAway_ = true;
    engine_.Notify(AppEvent::FocusLost);
    engine_.Notify(AppEvent::Pause);
}

void Game::Return() {
    isAway_ = false;
    engine_.Notify(AppEvent::Resume);
    engine_.Notify(AppEvent::FocusGained);
}

void Game::Quit() {
    // Leaving has saved everything. Storing the time again would take away what was earned since then.
    if (isAway_)
        return;
    engine_.Notify(AppEvent::Pause);
    engine_.Notify(AppEvent::Quit);
}

} // namespace lapfield
