// A player without a plan, who does anything that a finger, a clock or a task manager can do to the game.
#pragma once

#include "engine/core/Math.h"

#include <random>
#include <string>
#include <vector>

namespace lapfield {

class Driver;
class Object;

/// What it finds wrong, it throws as a CommandError that tells its last moves.
class Monkey {
public:
    /// Its chance is its own, so the same seed and game give the same moves.
    Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

    /// Taps, drags and waits.
    void Play(int moves);

    /// Also leaves, restarts and kills the game, changes the clock, and lets the ads fail.
    void RunWild(int moves);

    /// Taps its way out of whatever is open, until the road can be touched again.
    void ReturnToTheRoad();

    /// The balances are finite and not negative, and no shown object has a place or a text that is not a number.
    void Inspect() const;

    /// Nor has any vertex of the frame. The first look at a world builds its models, which is slow.
    void InspectPicture() const;

private:
    void Move();
    void Disturb();
    void StartAgain(bool isKilled);
    void Tap(const Object* object);
    void HoldAcross(double seconds);
    void CheckBalances() const;
    [[noreturn]] void Fail(const std::string& what) const;

    [[nodiscard]] int Below(std::size_t count) { return static_cast<int>(random_() % count); }
    [[nodiscard]] const Object* AnyInReach(std::vector<Object*> objects);
    [[nodiscard]] Vec2 AnyPoint();
    [[nodiscard]] std::int64_t AnyLapse();

    Driver& driver_;
    std::mt19937 random_;
    std::vector<std::string> moves_;
};

/// The number in the environment variable LAPFIELD_SEED, or 0. Tests add it to their seeds, for a wider hunt by hand.
[[nodiscard]] unsigned SeedOffset();

} // namespace lapfield
