// Sets off the half of the screen that the tutorial's tap hand points at.
#pragma once

#include "economy/hud/HudPart.h"
#include "world/input/ClickType.h"

namespace lapfield {

class MaskProxy : public HudPart {
public:
    void Init() override { Hide(); }
    void OnOpen() override;

private:
    void Show(ClickType half);
    void Hide() { Show(ClickType::None); }
};

} // namespace lapfield
