/*
 * Moves an object between its resting x and a hidden x with one tween at a time: a new move kills
 * the one before.
 */
#include "economy/hud/Slide.h"

#include "engine/scene/Object.h"

namespace lapfield {

Slide::Slide(Object& object, Track track) : object_(object), track_(track), showX_(object.AnchoredPosition().x) {
    object_.SetActive(false);
}

Tween Slide::In() {
    // PlaceAt activates the object by this flag, so it is set first.
    isIn_ = true;
    PlaceAt(track_.hideX);
    tween_ = Tween::AnchorMoveX(object_, showX_, track_.seconds);
    return tween_;
}

void Slide::Out() {
    if (!isIn_)
        return;
    isIn_ = false;
    tween_.Kill();
    tween_ = Tween::AnchorMoveX(object_, track_.hideX, track_.seconds);
    tween_.OnComplete([&object = object_] { object.SetActive(false); });
}

void Slide::Set(bool isIn) {
    if (isIn && isIn_)
        return;
    isIn_ = isIn;
    // Hiding also uses the resting x.
    PlaceAt(showX_);
}

void Slide::PlaceAt(float x) {
    tween_.Kill();
    object_.SetAnchoredPosition({x, object_.AnchoredPosition().y});
    object_.SetActive(isIn_);
}

} // namespace lapfield
