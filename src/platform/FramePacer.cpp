/*
 * Turns elapsed time into a capped count of whole steps, carrying any remainder to the next call.
 */
#include "platform/FramePacer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr auto STEP = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::STEPS_PER_SECOND;
constexpr std::int64_t MAX_STEPS = Time::STEPS_PER_SECOND / 3;

} // namespace

int FramePacer::TakeSteps(TimePoint now) {
    if (now < nextStep_)
        return 0;
    const std::int64_t due = (now - nextStep_) / STEP + 1;
    // Moves past every due step, even those above the cap: of 50 due, 20 are returned and 30
    // dropped.
    nextStep_ += due * STEP;
    return static_cast<int>(std::min(due, MAX_STEPS));
}

} // namespace lapfield
