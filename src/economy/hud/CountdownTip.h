// A tab at the side of the HUD that shows the time a pass has left, for as long as it has any.
#pragma once

#include "economy/hud/Slide.h"
#include "engine/core/Handle.h"
#include "framework/ui/TimeLabel.h"

namespace lapfield {

class CountdownTip : public Tracked {
public:
    /// The tip has a child "txtTime".
    explicit CountdownTip(Object& tip);

    /// Cheap enough for every frame.
    void RefreshTipTime(float secondsLeft);
    void Hide() { slide_.Set(false); }

private:
    Slide slide_;
    TimeLabel txtTime_;
};

} // namespace lapfield
