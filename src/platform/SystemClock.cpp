/*
 * Reads the wall clock in milliseconds since the epoch, and repeats a callback on a thread that
 * lives as long as its timer.
 */
#include "platform/SystemClock.h"

#include "platform/Threads.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace lapfield {
namespace {

class ThreadTimer : public Timer {
public:
    ThreadTimer(std::chrono::milliseconds interval, std::function<void()> tick)
        : thread_(StartThread("timer", [interval, tick = std::move(tick)](const std::stop_token& stop) {
              Run(stop, interval, tick);
          })) {}

private:
    static void Run(const std::stop_token& stop, std::chrono::milliseconds interval,
                    const std::function<void()>& tick) {
        std::mutex mutex;
        std::condition_variable_any sleeper;
        std::unique_lock lock(mutex);
        // The wait yields false when the interval runs out, which ticks, and true on a stop
        // request, which ends the loop at once. The first tick comes after one interval, and a
        // tick's own running time adds to the period.
        while (!sleeper.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); }))
            tick();
    }

    // Its destructor requests the stop and joins, so destroying the timer waits for a tick in
    // progress and must not happen inside that tick.
    std::jthread thread_;
};

} // namespace

std::int64_t SystemClock::NowMillis() const {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return now.time_since_epoch().count();
}

std::unique_ptr<Timer> SystemClock::Repeat(std::int64_t intervalMillis, std::function<void()> tick) {
    return std::make_unique<ThreadTimer>(std::chrono::milliseconds(intervalMillis), std::move(tick));
}

} // namespace lapfield
