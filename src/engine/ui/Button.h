// A rectangle that can be clicked. However small it is drawn, a finger finds it within 88 units.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace lapfield {

/// Disable the component to lock the button: it then ignores touches and still keeps them from what lies below.
class Button : public PointerHandler {
public:
    static constexpr float MIN_TOUCH_SIZE = 88.0f;

    void OnClick(const PointerEventData& /*event*/) override { onClick.Emit(); }

    Signal<> onClick;
};

} // namespace lapfield
