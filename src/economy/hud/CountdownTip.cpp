/*
 * Slides the tip in at the first positive time it is given, keeps the text up to date, and slides
 * it out once the time reaches zero.
 */
#include "economy/hud/CountdownTip.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace lapfield {
namespace {

constexpr Slide::Track TIP_TRACK{.hideX = 450.0f, .seconds = 0.25f};

} // namespace

CountdownTip::CountdownTip(Object& tip) : slide_(tip, TIP_TRACK), txtTime_(tip.Need<Text>("txtTime")) {}

void CountdownTip::RefreshTipTime(float secondsLeft) {
    if (secondsLeft <= 0.0f) {
        slide_.Out();
        return;
    }
    if (!slide_.IsIn())
        slide_.In();
    txtTime_.SetTime(secondsLeft);
}

} // namespace lapfield
