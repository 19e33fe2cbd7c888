// The windows of the game states that show nothing but what their templates hold.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {};
class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};

} // namespace lapfield
