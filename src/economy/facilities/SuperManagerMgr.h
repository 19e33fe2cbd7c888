// The super manager: while it has time left, it makes the player's purchases, collections and taps once a frame.
#pragma once

#include "economy/facilities/TimedPurchase.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class SuperManagerMgr : public Singleton<SuperManagerMgr>, public TimedPurchase {
public:
    SuperManagerMgr();

    void Init();
    void Update();
};

} // namespace lapfield
