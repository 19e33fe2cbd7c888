/*
 * Checks the pacing of steps with made-up times, and timers with real ones.
 */
#include "platform/FramePacer.h"
#include "platform/SystemClock.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace lapfield {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, StepsSixtyTimesASecondAtAnyFrameRate) {
    for (const auto frame : {1ms, 16ms, 40ms, 250ms}) {
        FramePacer pacer({});
        int steps = 0;
        for (auto now = 0ms; now <= 10s; now += frame)
            steps += pacer.TakeSteps(FramePacer::TimePoint(now));
        // 600 steps for ten seconds and one at time zero; all four frame lengths land on 10 s
        // exactly.
        EXPECT_EQ(steps, 601) << frame.count();
    }
}

TEST(FramePacerTest, MakesUpForAThirdOfASecondOfAStall) {
    FramePacer pacer({});
    // Five seconds would be 300 steps. 20 are given and the rest dropped, or the next call would
    // give more than one.
    EXPECT_EQ(pacer.TakeSteps(FramePacer::TimePoint(5s)), 20);
    EXPECT_EQ(pacer.TakeSteps(FramePacer::TimePoint(5s + 17ms)), 1);
}

TEST(SystemClockTest, TimersRepeatOffTheCallersThreadAndEndAtOnce) {
    SystemClock clock;
    std::atomic<int> ticks = 0;
    const auto quick = clock.Repeat(
        1, [&ticks, caller = std::this_thread::get_id()] { ticks += std::this_thread::get_id() != caller ? 1 : 0; });
    // Its hour is far from over when the scope ends, so the test would hang if ending a timer
    // waited for the tick.
    const auto slow = clock.Repeat(3'600'000, [] { ADD_FAILURE() << "ticked early"; });
    EXPECT_TRUE(Eventually([&ticks] { return ticks >= 3; }));
}

} // namespace
} // namespace lapfield
