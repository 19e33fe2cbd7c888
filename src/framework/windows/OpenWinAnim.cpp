/*
 * Hides the listed items when enabled, fades the object in, and then starts a routine that reveals
 * them in order.
 */
#include "framework/windows/OpenWinAnim.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/util/Util.h"

namespace lapfield {
namespace {

constexpr float FADE_TIME = 0.2f;

} // namespace

void OpenWinAnim::Load(Fields& fields) {
    fields.Read("winGos", winGos_);
    fields.Read("animTime", animTime_);
}

void OpenWinAnim::OnEnabled() {
    for (Object* item : winGos_) {
        // Repeated at each showing, so that Reveal again starts from hidden items of no size.
        item->SetActive(false);
        item->SetLocalScale(Vec3(0.0f));
    }
    auto& canvasGroup = Util::AddMissingComponent<CanvasGroup>(Owner());
    canvasGroup.alpha = 0.0f;
    // The new list also drops the tweens of the showing before.
    openTW_ = {canvasGroup.Fade(1.0f, FADE_TIME).SetEase(Ease::InQuart).OnComplete([this] { StartRoutine(Reveal()); })};
}

void OpenWinAnim::OnDisabled() {
    isComplete_ = false;
    for (const Tween& tween : openTW_)
        tween.Kill();
}

Routine OpenWinAnim::Reveal() {
    for (Object* item : winGos_) {
        item->SetActive(true);
        openTW_.push_back(Tween::Scale(*item, Vec3(1.0f), animTime_));
        // Lasts as long as the item's tween, so three items at 0.2 seconds take about 0.6.
        co_await Seconds{animTime_};
    }
    isComplete_ = true;
}

} // namespace lapfield
