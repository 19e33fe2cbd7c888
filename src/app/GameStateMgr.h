// Holds the game state. Every switch closes all windows and opens the one of the new state.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

enum class GameState { None, Loading, Main, Battle, GameOver };

class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void SwitchState(GameState state);

    [[nodiscard]] GameState CurState() const { return curState_; }
    [[nodiscard]] GameState PreState() const { return preState_; }

private:
    GameState curState_ = GameState::None;
    GameState preState_ = GameState::None;
};

} // namespace lapfield
