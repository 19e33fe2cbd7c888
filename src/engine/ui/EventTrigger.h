// Relays the presses, releases and drags on a rectangle to listeners.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace lapfield {

class EventTrigger : public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& event) override { onPointerDown.Emit(event); }
    void OnPointerUp(const PointerEventData& event) override { onPointerUp.Emit(event); }
    void OnDrag(const PointerEventData& event) override { onDrag.Emit(event); }
    [[nodiscard]] bool TakesDrags() const override { return true; }

    Signal<const PointerEventData&> onPointerDown;
    Signal<const PointerEventData&> onPointerUp;
    Signal<const PointerEventData&> onDrag;
};

} // namespace lapfield
