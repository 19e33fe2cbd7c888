// Components that take touches. Only their rectangles are hit: images and texts let touches through.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lapfield {

/// In screen pixels from the bottom left.
struct PointerEventData {
    Vec2 position{0.0f};
    Vec2 delta{0.0f}; ///< Since the previous event.
};

/// Every live handler of the topmost object under the pointer gets the events.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}

    /// Follows every press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}

    /// A press and a release on the same object, unless something above it took the drag in between.
    virtual void OnClick(const PointerEventData& /*event*/) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerLeave() {}

    /// Drags and the wheel go to the nearest object, from the one that was hit upwards, that takes them.
    [[nodiscard]] virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notchesUp*/) {}
};

/// Swallows the touches on its rectangle.
class InputBlocker : public PointerHandler {};

} // namespace lapfield
