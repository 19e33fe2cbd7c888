/*
 * Counts a wait down by frame time and lengthens it after failures.
 */
#include "services/ads/WaitRequest.h"

#include "engine/core/Time.h"

#include <cmath>

namespace lapfield {

void WaitRequest::Update() {
    if (waitTime_ > 0.0f)
        waitTime_ -= Time::DELTA;
}

void WaitRequest::AddFailTime() {
    // Doubles with each failure, on top of any time still left: a count of 4 adds 2^3 = 8 seconds.
    if (requestCount_ > 0)
        waitTime_ += std::ldexp(1.0f, requestCount_ - 1);
    ++requestCount_;
}

} // namespace lapfield
