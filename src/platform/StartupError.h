// A reason why the game cannot start, in words for the player.
#pragma once

#include <stdexcept>

namespace lapfield {

struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace lapfield
