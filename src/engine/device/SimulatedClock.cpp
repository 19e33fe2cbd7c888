/*
 * Keeps time as a count of game steps, from which milliseconds are derived. Step and Skip move the
 * count and then run the timers that are due, on the calling thread. Repeat only registers a
 * timer.
 */
#include "engine/device/SimulatedClock.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace lapfield {

SimulatedClock::SimulatedClock(std::int64_t unixSeconds) : steps_(unixSeconds * Time::STEPS_PER_SECOND) {}

void SimulatedClock::Step() {
    ++steps_;
    TickTimers();
}

void SimulatedClock::Skip(std::int64_t seconds) {
    steps_ += seconds * Time::STEPS_PER_SECOND;
    TickTimers();
}

std::int64_t SimulatedClock::NowMillis() const {
    // A step is no whole number of milliseconds; converting from the total keeps rounding from
    // adding up: 1 step gives 16, 3 give 50.
    return steps_ * 1000 / Time::STEPS_PER_SECOND;
}

std::unique_ptr<Timer> SimulatedClock::Repeat(std::int64_t intervalMillis, std::function<void()> tick) {
    auto ticker = std::make_unique<Ticker>();
    ticker->intervalMillis = intervalMillis;
    ticker->dueMillis = NowMillis() + intervalMillis;
    ticker->tick = std::move(tick);
    // The caller owns the ticker; the list holds just a handle, dropped in TickTimers once the
    // timer is gone.
    tickers_.emplace_back(ticker.get());
    return ticker;
}

void SimulatedClock::TickTimers() {
    std::erase_if(tickers_, [](const Handle<Ticker>& ticker) { return !ticker; });
    const std::int64_t now = NowMillis();
    for (const Handle<Ticker>& ticker : tickers_) {
        // A real timer does not notice the date being set back.
        ticker->dueMillis = std::min(ticker->dueMillis, now + ticker->intervalMillis);
        if (now < ticker->dueMillis)
            continue;
        ticker->dueMillis = now + ticker->intervalMillis;
        ticker->tick();
    }
}

} // namespace lapfield
