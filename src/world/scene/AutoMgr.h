// The launcher steps this every frame of play, between the waiting area and the saboteur. It has nothing to do.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class AutoMgr : public Singleton<AutoMgr> {
public:
    void Update() {}
};

} // namespace lapfield
