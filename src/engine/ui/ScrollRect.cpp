/*
 * Every way of scrolling ends in ScrollBy, which clamps the content's offset between 0, where its
 * top is in view, and Range, where its bottom is. Drags move the content at once and add up until
 * the frame step turns them into a velocity. After the drag, that velocity carries the content on
 * and fades.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float UNITS_PER_NOTCH = 70.0f;
constexpr float FLING_KEPT_PER_STEP = 0.94f;
constexpr float VELOCITY_SMOOTHING = 0.3f;
constexpr float RESTING_SPEED = 5.0f;

} // namespace

void ScrollRect::SetVerticalPosition(float position) {
    velocity_ = 0.0f;
    // With a range of 400 and the content at 100, position 0.25 means an offset of 300, so this
    // scrolls by 200.
    ScrollBy((1.0f - position) * Range() - Content().AnchoredPosition().y);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const float units = event.delta.y * Canvas::WIDTH / static_cast<float>(Engine::Get().ScreenWidth());
    dragging_ = true;
    draggedThisStep_ += units;
    ScrollBy(units);
}

void ScrollRect::OnWheel(float notchesUp) {
    velocity_ = 0.0f;
    ScrollBy(-notchesUp * UNITS_PER_NOTCH);
}

void ScrollRect::OnFrame() {
    const float dragged = std::exchange(draggedThisStep_, 0.0f);
    if (dragging_) {
        // A finger held still adds zeros, which take 30% off the velocity in each frame, so a
        // pause before letting go weakens the fling.
        velocity_ = glm::mix(velocity_, dragged / Time::DELTA, VELOCITY_SMOOTHING);
    } else if (std::abs(velocity_) > RESTING_SPEED) {
        ScrollBy(velocity_ * Time::DELTA);
        velocity_ *= FLING_KEPT_PER_STEP;
    }
}

void ScrollRect::OnDisabled() {
    velocity_ = 0.0f;
    dragging_ = false;
}

bool ScrollRect::HasMoreBelow() const {
    constexpr float LEAST_HIDDEN = 0.5f; // Canvas units.
    return Content().AnchoredPosition().y < Range() - LEAST_HIDDEN;
}

Object& ScrollRect::Content() const {
    return Owner().Need("content");
}

float ScrollRect::Range() const {
    // Content shorter than the view gives 0, not a negative range, which would turn the clamp's
    // bounds round.
    return std::max(Content().LocalRect().Size().y - Owner().LocalRect().Size().y, 0.0f);
}

void ScrollRect::ScrollBy(float units) {
    const Vec2 position = Content().AnchoredPosition();
    Content().SetAnchoredPosition({position.x, std::clamp(position.y + units, 0.0f, Range())});
}

} // namespace lapfield
