// Hides a part of a window, such as its close cross, while another dimming window is drawn over that window, so that
// two stacked dialogs never show two crosses side by side.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class BaseWindow;
class CanvasGroup;

class HideWhenCovered : public Component {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    BaseWindow* window_ = nullptr; ///< The nearest above; none outside a window.
    CanvasGroup* group_ = nullptr; ///< Its own, which it fades out entirely.
};

} // namespace lapfield
