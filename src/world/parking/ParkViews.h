// Marks the parking places on the ground.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class ParkViews : public Singleton<ParkViews> {
public:
    /// All worlds share one layout, so the markers are placed once.
    void Init();
};

} // namespace lapfield
