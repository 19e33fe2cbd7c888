// The ultra pass: while it has time left, the timed bonuses, the flying bonus and tripled offline earnings need no ad.
#pragma once

#include "economy/facilities/TimedPurchase.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class UltraMgr : public Singleton<UltraMgr>, public TimedPurchase {
public:
    UltraMgr();

    void Init();
    void Update() { RunDown(); }

    /// Also while the remote switch is off: the time is then frozen, and what was bought keeps its worth.
    [[nodiscard]] bool IsActiveUltra() const { return TimeLeft() > 0.0f; }
};

} // namespace lapfield
