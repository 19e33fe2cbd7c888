/*
 * Creates the house ad from its template, counts it down in a routine and takes it away. A card
 * from Open stands still until Play, which leaves room to connect its signals. A full countdown
 * emits onWatched, fades and then emits onClosed; the close button goes straight to onClosed.
 */
#include "platform/HouseAdCard.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace lapfield {
namespace {

/// Seconds. Longer than the game takes to pay, so that the button below cannot be pressed again before it has.
constexpr float FADE_TIME = 0.15f;

} // namespace

HouseAdCard* HouseAdCard::Open() {
    Engine& engine = Engine::Get();
    const Template* source = engine.GetAssets().Get<Template>("ui/HouseAd");
    if (!source || engine.GetScene().Root().Find(source->name))
        return nullptr;
    return &Object::Instantiate(*source).Add<HouseAdCard>();
}

void HouseAdCard::Play(float seconds, bool isRewarded) {
    Owner().Need("txtReward").SetActive(isRewarded);
    Owner().Need("btnClose").SetActive(isRewarded);
    Owner().Need<Button>("btnClose").onClick.Connect(*this, [this] { Close(); });
    StartRoutine(CountDown(seconds));
}

Routine HouseAdCard::CountDown(float seconds) {
    // Half a step of tolerance keeps rounding in the clock from adding a frame at the end.
    for (const double start = Time::Now(); Time::Now() - start < seconds - Time::DELTA / 2;) {
        ShowProgress(static_cast<float>(Time::Now() - start), seconds);
        // Repeated each frame, so that a sibling added during the countdown does not stay on top.
        Owner().SetAsLastSibling();
        co_await NextFrame{};
    }
    Owner().Need("btnClose").SetActive(false);
    onWatched.Emit();
    Owner().Need<CanvasGroup>().Fade(0.0f, FADE_TIME).OnComplete([this] { Close(); });
}

void HouseAdCard::ShowProgress(float elapsed, float seconds) {
    Owner().Need<Image>("bar/imgFill").fillAmount = elapsed / seconds;
    // Rounded up: with 5 seconds, 4.2 elapsed still shows 1, and the loop ends before 0 would
    // appear.
    Owner().Need<Text>("countdown/txtTime").SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
}

void HouseAdCard::Close() {
    Owner().Destroy();
    onClosed.Emit();
}

} // namespace lapfield
