// The HUD's new-car button, which shows the wait for the next free car and leads to the showroom.
#pragma once

#include "economy/hud/HudPart.h"

namespace lapfield {

class Text;

class NewSkinProxy : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

private:
    void Refresh();

    Text* txtTime_ = nullptr;
};

} // namespace lapfield
