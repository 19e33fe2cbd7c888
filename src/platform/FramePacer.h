// Ties the game's fixed steps to real time: 60 a second, however fast or slowly frames are drawn.
#pragma once

#include <chrono>

namespace lapfield {

class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FramePacer(TimePoint start) : nextStep_(start) {}

    /// The steps that have fallen due. After a stall it makes up for a third of a second and lets the rest go.
    [[nodiscard]] int TakeSteps(TimePoint now);

    [[nodiscard]] TimePoint NextStep() const { return nextStep_; }

private:
    TimePoint nextStep_;
};

} // namespace lapfield
