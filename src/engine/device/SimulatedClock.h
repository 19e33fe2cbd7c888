// A wall clock that moves only when it is told to, for the headless tools and the tests.
#pragma once

#include "engine/core/Handle.h"
#include "engine/device/Clock.h"

#include <vector>

namespace lapfield {

class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(std::int64_t unixSeconds);

    /// Moves on by exactly one step of the game.
    void Step();

    /// Jumps forwards or back. A timer that falls due meanwhile ticks once.
    void Skip(std::int64_t seconds);

    [[nodiscard]] std::int64_t NowMillis() const override;
    [[nodiscard]] std::unique_ptr<Timer> Repeat(std::int64_t intervalMillis, std::function<void()> tick) override;

private:
    struct Ticker : Timer, Tracked {
        std::int64_t intervalMillis = 0;
        std::int64_t dueMillis = 0;
        std::function<void()> tick;
    };

    void TickTimers();

    std::int64_t steps_; ///< Since 1970.
    std::vector<Handle<Ticker>> tickers_;
};

} // namespace lapfield
