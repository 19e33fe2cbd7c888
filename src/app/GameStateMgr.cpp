/*
 * Moves the game from one state to the next and swaps the windows to match. Launch drives the
 * normal start, from None to Loading while the tables load and then to Main, and other code reads
 * the result through CurState, such as Game::Step to notice a start that never happens.
 */
#include "app/GameStateMgr.h"

#include "app/StateWindows.h"
#include "economy/hud/MainWindow.h"
#include "engine/core/Log.h"
#include "world/scene/BattleMgr.h"

namespace lapfield {
namespace {

// Groups are numbered from 0, so SwitchState closes 0 to 4. A window in a higher group would stay
// open across a switch.
constexpr int WINDOW_GROUPS = 5;

} // namespace

void GameStateMgr::SwitchState(GameState state) {
    // A repeated state is logged but still carried out: the windows are closed and opened again,
    // and preState_ ends up equal to curState_.
    if (state == curState_)
        Log::Error("The Same State, Please Check Code");
    // Both states are updated before a window closes or opens, so code that runs during the switch
    // already sees the new state. After None, Loading, Main, preState_ holds Loading.
    preState_ = std::exchange(curState_, state);

    WindowMgr& windows = WindowMgr::Instance();
    for (int group = 0; group < WINDOW_GROUPS; ++group)
        windows.CloseGroupWindow(group);

    switch (state) {
    case GameState::None:
        return;
    case GameState::Loading:
        windows.OpenWindow<LoadingWindow>();
        return;
    case GameState::Main:
        windows.OpenWindow<MainWindow>();
        BattleMgr::Instance().StartBattle();
        return;
    case GameState::Battle:
        windows.OpenWindow<BattleWindow>();
        return;
    case GameState::GameOver:
        windows.OpenWindow<GameOverWindow>();
        return;
    }
    // Reached only by a value outside the enum, since the named cases return.
    Log::Error("Undefined:{}", static_cast<int>(state));
}

} // namespace lapfield
