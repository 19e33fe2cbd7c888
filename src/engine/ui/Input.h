// Routes the one pointer, finger or mouse, to the interface object under it.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace lapfield {

/// Positions are screen pixels from the bottom left. Events are queued and delivered in the next step.
class Input {
public:
    void Press(Vec2 position) { queue_.push_back({Action::Press, position, 0.0f}); }
    void Move(Vec2 position) { queue_.push_back({Action::Move, position, 0.0f}); }
    void Release(Vec2 position) { queue_.push_back({Action::Release, position, 0.0f}); }
    void Wheel(Vec2 position, float notchesUp) { queue_.push_back({Action::Wheel, position, notchesUp}); }

    void Step();

    /// The topmost shown object that takes touches at a point, or null.
    [[nodiscard]] static Object* HitTest(Vec2 position);

    /// The object that was pressed last.
    [[nodiscard]] Object* Selected() const;

private:
    enum class Action { Press, Move, Release, Wheel };

    struct Queued {
        Action action;
        Vec2 position;
        float notchesUp;
    };

    void OnPress(const PointerEventData& event);
    void OnMove(const PointerEventData& event);
    void OnRelease(const PointerEventData& event);
    void Hover(Object* object);

    std::vector<Queued> queue_;
    Vec2 lastPosition_{0.0f};
    Vec2 pressPosition_{0.0f};
    Handle<Object> selected_;
    Handle<Object> pressed_;
    Handle<Object> dragged_;
    Handle<Object> hovered_;
};

} // namespace lapfield
