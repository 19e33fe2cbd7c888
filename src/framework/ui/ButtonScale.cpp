/*
 * Tweens a target between multiples of its rest scale as pointer events arrive. A press outranks
 * hovering: while isPressed_ is set, OnHover changes nothing.
 */
#include "framework/ui/ButtonScale.h"

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Input.h"

namespace lapfield {

void ButtonScale::OnPointerDown(const PointerEventData& /*event*/) {
    isPressed_ = true;
    if (showPressed_)
        ScaleTo(pressed_, pressedDuration_);
}

void ButtonScale::OnPointerUp(const PointerEventData& /*event*/) {
    isPressed_ = false;
    // Entering and leaving were ignored during the press, so the release chooses between the hover
    // and the rest scale itself.
    if (showPressed_)
        ScaleTo(Engine::Get().GetInput().Selected() == &Owner() ? hover_ : Vec3(1.0f), pressedDuration_);
}

void ButtonScale::Load(Fields& fields) {
    fields.Read("tweenTarget", tweenTarget_);
    fields.Read("showHover", showHover_);
    fields.Read("hover", hover_);
    fields.Read("hoverDuration", hoverDuration_);
    fields.Read("showPressed", showPressed_);
    fields.Read("pressed", pressed_);
    fields.Read("pressedDuration", pressedDuration_);
    if (!tweenTarget_)
        tweenTarget_ = &Owner();
    restScale_ = tweenTarget_->LocalScale();
}

void ButtonScale::OnDisabled() {
    // A button that is hidden under the finger hears of no release.
    if (std::exchange(isPressed_, false) && showPressed_)
        ScaleTo(Vec3(1.0f), 0.0f);
}

void ButtonScale::OnHover(Vec3 factor) {
    if (showHover_ && !isPressed_)
        ScaleTo(factor, hoverDuration_);
}

void ButtonScale::ScaleTo(Vec3 factor, float seconds) {
    // The running tween ends first, or two would drive one scale. Factors apply to the rest scale,
    // not the current one, so presses never add up: a rest of 2 and 0.97 give 1.94 each time.
    tween_.Kill();
    tween_ = Tween::Scale(*tweenTarget_, restScale_ * factor, seconds).SetEase(Ease::InOutQuad);
}

} // namespace lapfield
