// The machine's wall clock. Each timer ticks on a thread of its own.
#pragma once

#include "engine/device/Clock.h"

namespace lapfield {

class SystemClock : public Clock {
public:
    [[nodiscard]] std::int64_t NowMillis() const override;
    [[nodiscard]] std::unique_ptr<Timer> Repeat(std::int64_t intervalMillis, std::function<void()> tick) override;
};

} // namespace lapfield
