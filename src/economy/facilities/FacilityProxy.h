// One page of the facilities window, which hosts its pages the way the main window hosts the parts of the HUD.
#pragma once

#include "economy/hud/HudPart.h"

namespace lapfield {

/// Every page opens and closes with the window, whichever tab is chosen.
class FacilityProxy : public HudPart {
public:
    /// Whenever its tab is chosen, even if it was chosen already.
    virtual void OnEndOpen() {}
};

} // namespace lapfield
