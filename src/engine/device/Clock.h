// The wall clock and its timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace lapfield {

/// Ticks until it is destroyed.
class Timer {
public:
    virtual ~Timer() = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970-01-01 00:00 UTC.
    [[nodiscard]] virtual std::int64_t NowMillis() const = 0;

    /// `tick` may run on any thread.
    [[nodiscard]] virtual std::unique_ptr<Timer> Repeat(std::int64_t intervalMillis, std::function<void()> tick) = 0;
};

} // namespace lapfield
