// Tells the player over the HUD that progress is not being saved, and why, for as long as that lasts.
#pragma once

#include "engine/core/Handle.h"
#include "engine/device/SaveFile.h"
#include "engine/scene/Component.h"

namespace lapfield {

class SaveNotice : public Component {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ShowReason();

    SaveTrouble shown_ = SaveTrouble::None;
    Handle<Object> notice_; ///< On the HUD's canvas, under the windows that open over it.
};

} // namespace lapfield
