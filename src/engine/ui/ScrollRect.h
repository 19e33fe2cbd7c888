// A rectangle that clips what is below it and scrolls its content up and down, by drag, fling or wheel.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace lapfield {

/// The content is the child "content", anchored to the top with its pivot at the top.
class ScrollRect : public PointerHandler {
public:
    /// 1 is the top of the content and 0 its bottom.
    void SetVerticalPosition(float position);
    void KeepInRange() { ScrollBy(0.0f); }
    /// Part of the content lies below the view, by more than a rounding error.
    [[nodiscard]] bool HasMoreBelow() const;

    [[nodiscard]] bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEventData& event) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(float notchesUp) override;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    [[nodiscard]] Object& Content() const;
    [[nodiscard]] float Range() const;
    void ScrollBy(float units);

    float velocity_ = 0.0f; ///< Units a second.
    float draggedThisStep_ = 0.0f;
    bool dragging_ = false;
};

} // namespace lapfield
