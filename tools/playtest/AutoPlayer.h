// A keen player who knows nothing but the screen: follows the hands, presses what is lit and buys what it can.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace lapfield {

class Driver;
class Object;

struct AutoPlayerHabits {
    /// Presses a button of the HUD or a tab only while a hand or a red point is on it, but for the upgrade bar and the
    /// level-up: a newcomer who taps the big buttons and opens only what the game points out.
    bool followsHints = false;
};

/// It never asks a manager or the save, and its touches land on whatever is on top. It watches a video now and then.
class AutoPlayer {
public:
    using Habits = AutoPlayerHabits;

    explicit AutoPlayer(Driver& driver, Habits habits = {}) : driver_(driver), habits_(habits) {}

    /// Looks, makes at most one touch and lets a moment pass. Gives the path of what it touched, or nothing.
    /// Throws a CommandError when a window cannot be left or a hand does not go away.
    std::string TakeTurn();

private:
    struct Wish;

    [[nodiscard]] double Now() const;
    void Look(Object& object);
    void CheckProgress();
    [[nodiscard]] std::string Act();
    [[nodiscard]] std::string FollowHand();
    [[nodiscard]] std::string Press(std::span<const Wish> wishes);
    [[nodiscard]] std::string ScrollWorlds();
    [[nodiscard]] std::string TouchScene();
    [[nodiscard]] bool TakeIfRested(const void* thing, double rest);
    void TapAt(Vec2 pixels);

    [[nodiscard]] bool Shuns(Object& object) const;

    Driver& driver_;
    Habits habits_;
    std::vector<Object*> litButtons_;
    std::vector<Object*> hands_;
    std::vector<Object*> colliders_;
    std::map<const void*, double> restUntil_;
    std::map<const Object*, int> handTaps_;
    double sceneSeenAt_ = 0.0;
    double nextVideoAt_ = 0.0;
    int roadTaps_ = 0;
};

} // namespace lapfield
