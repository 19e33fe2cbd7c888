/*
 * Replays queued pointer actions and turns them into presses, drags, clicks and hovering for the
 * PointerHandler components of one object at a time. A press finds its object by hit test; later
 * moves and the release go to that object or to the ancestor that took over the drag, wherever the
 * pointer is. The handles for pressed, dragged and hovered objects carry this state from one
 * action to the next.
 */
#include "engine/ui/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace lapfield {
namespace {

/// Canvas units that a finger may slip before a press becomes a drag.
constexpr float DRAG_THRESHOLD = 12.0f;

float PixelsPerUnit() {
    return static_cast<float>(Engine::Get().ScreenWidth()) / Canvas::WIDTH;
}

// A rectangle without area is refused before a button's minimum is applied, so a button scaled to
// nothing cannot be hit. On a screen 1500 pixels wide the minimum is 176 pixels, 88 to each side
// of the centre.
bool IsUnder(const Object& object, Vec2 position) {
    const Rect drawn = Canvas::ScreenRect(object);
    if (drawn.Size().x <= 0.0f || drawn.Size().y <= 0.0f)
        return false;
    const float least = object.Get<Button>() ? Button::MIN_TOUCH_SIZE * PixelsPerUnit() : 0.0f;
    const Vec2 reach = glm::max(drawn.Size(), Vec2(least)) * 0.5f;
    return Rect{drawn.Centre() - reach, drawn.Centre() + reach}.Contains(position);
}

// Searches depth first from the last child, so later siblings come before earlier ones and
// children before their parent.
Object* TopmostAt(Object& object, Vec2 position) {
    if (!object.IsShown())
        return nullptr;
    const bool takesTouches = object.HasRect() && object.Get<PointerHandler>();
    // Content that has scrolled out of the view must not be hit, so a miss here rules out
    // everything below.
    if (takesTouches && object.Get<ScrollRect>() && !IsUnder(object, position))
        return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = TopmostAt(object.Child(i), position))
            return hit;
    }
    return takesTouches && IsUnder(object, position) ? &object : nullptr;
}

template <class Call>
void ForEachHandler(Object* object, const Call& call) {
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get());
        if (handler && handler->IsLive())
            call(*handler);
    }
}

// Starts with the object itself and climbs, so that a drag begun on a button can move the list
// around it.
Object* DragTaker(Object* object) {
    for (; object; object = object->Parent()) {
        bool takes = false;
        ForEachHandler(object, [&takes](const PointerHandler& handler) { takes = takes || handler.TakesDrags(); });
        if (takes)
            return object;
    }
    return nullptr;
}

} // namespace

void Input::Step() {
    // Empties the queue first; what a handler queues meanwhile waits for the next Step.
    for (const Queued& queued : std::exchange(queue_, {})) {
        // The delta is measured from the previous action of whatever kind, so lastPosition_ may
        // change only after this.
        const PointerEventData event{queued.position, queued.position - lastPosition_};
        lastPosition_ = queued.position;
        switch (queued.action) {
        case Action::Press:
            OnPress(event);
            break;
        case Action::Move:
            OnMove(event);
            break;
        case Action::Release:
            OnRelease(event);
            break;
        case Action::Wheel:
            ForEachHandler(DragTaker(HitTest(event.position)),
                           [&queued](PointerHandler& handler) { handler.OnWheel(queued.notchesUp); });
            break;
        }
    }
}

Object* Input::HitTest(Vec2 position) {
    // The test reads rectangles, which must match the current content of grids and scroll views.
    Canvas::UpdateLayout();
    return TopmostAt(Engine::Get().GetScene().Root(), position);
}

Object* Input::Selected() const {
    return selected_.Get();
}

void Input::OnPress(const PointerEventData& event) {
    pressPosition_ = event.position;
    // Release clears pressed_ but leaves selected_, which lasts until the next press.
    selected_ = pressed_ = HitTest(event.position);
    Hover(pressed_.Get());
    ForEachHandler(pressed_.Get(), [&event](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void Input::OnMove(const PointerEventData& event) {
    if (!pressed_ && !dragged_) {
        Hover(HitTest(event.position));
        return;
    }
    // Measured from the press and not from the last move, so that a slow finger gets there too. At
    // 1500 pixels wide it takes 24 pixels.
    if (!dragged_ && glm::distance(event.position, pressPosition_) >= DRAG_THRESHOLD * PixelsPerUnit()) {
        dragged_ = DragTaker(pressed_.Get());
        // When an ancestor takes the drag, the pressed object gets its release now and can no
        // longer be clicked. An object that takes its own drag stays pressed, and still gets a
        // click if released over itself.
        if (dragged_ && dragged_.Get() != pressed_.Get()) {
            ForEachHandler(std::exchange(pressed_, {}).Get(),
                           [&event](PointerHandler& handler) { handler.OnPointerUp(event); });
        }
    }
    ForEachHandler(dragged_.Get(), [&event](PointerHandler& handler) { handler.OnDrag(event); });
}

void Input::OnRelease(const PointerEventData& event) {
    ForEachHandler(std::exchange(dragged_, {}).Get(), [](PointerHandler& handler) { handler.OnDragEnd(); });
    const Handle<Object> pressed = std::exchange(pressed_, {});
    // Decided before OnPointerUp, whose handlers may move or hide what lies under the pointer.
    const bool isClick = pressed && HitTest(event.position) == pressed.Get();
    ForEachHandler(pressed.Get(), [&event](PointerHandler& handler) { handler.OnPointerUp(event); });
    if (isClick)
        ForEachHandler(pressed.Get(), [&event](PointerHandler& handler) { handler.OnClick(event); });
}

void Input::Hover(Object* object) {
    if (object == hovered_.Get())
        return;
    // Stores the new object before any handler runs, so that handlers which cause another Hover
    // find the state up to date.
    ForEachHandler(std::exchange(hovered_, object).Get(), [](PointerHandler& handler) { handler.OnPointerLeave(); });
    ForEachHandler(object, [](PointerHandler& handler) { handler.OnPointerEnter(); });
}

} // namespace lapfield
