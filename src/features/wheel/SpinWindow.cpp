/*
 * Runs the wheel from purchase to prize. A diamond purchase returns its segment at once, while an
 * ad's segment arrives as a RewardSpin message; both end in CheckSpinTarget, which starts the turn
 * and opens SpinTipWindow when it finishes. The running tween doubles as the busy flag that blocks
 * the buttons. Segments are handled as pointers into SpinMgr's list, which must stay in place
 * during a turn.
 */
#include "features/wheel/SpinWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/wheel/SpinMgr.h"
#include "features/wheel/SpinTipWindow.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/AdButton.h"

namespace lapfield {
namespace {

constexpr float SINGLE_AREAR_ANGLE = 360.0f / SpinMgr::SEGMENT_COUNT;
// Three full turns, added to every spin so that the wheel travels far even to a near segment.
constexpr float SPIN_ROTATE_ANGLE = 1080.0f;

// Seconds.
constexpr float SPIN_TIME = 3.0f;
constexpr float TIP_TIME = 1.0f;
constexpr float REFRESH_INTERVAL = 1.0f;

constexpr std::string_view BTN_AD = "Root/btnPay/btnAd";
constexpr std::string_view BTN_DIAMOND = "Root/btnPay/btnDiamond";

} // namespace

void SpinWindow::InitCtrl() {
    spinTR_ = &Owner().Need("Root/imgSpin");
    tipRT_ = &Owner().Need("Root/tip");
    itemViewList_.Bind(spinTR_->Need("reward/item"), spinTR_->Need("reward"));
    BindWhenStill("Root/btnClose", [this] { CloseWindow(); });
    BindWhenStill(BTN_AD, [] { SpinMgr::Instance().TryFreeUnLcok(); });
    BindWhenStill(BTN_DIAMOND, [this] { CheckSpinTarget(SpinMgr::Instance().TryDiamondUnLock()); });
}

void SpinWindow::InitMsg() {
    // RefreshAdBtn takes no arguments and reads everything again from SpinMgr, so it can serve
    // both of the messages below.
    subscriptions_.Listen<SendType::RewardSpin>({this, &SpinWindow::CheckSpinTarget});
    subscriptions_.Listen<SendType::DiamondChange>({this, &SpinWindow::RefreshAdBtn});
    subscriptions_.Listen<SendType::DailyFreeCountChange>({this, &SpinWindow::RefreshAdBtn});
}

void SpinWindow::OnOpen() {
    lastIndex_ = 0;
    tipRT_->SetActive(false);
    // The items need their angles before SetAngle works out which labels to flip.
    RefreshList();
    SetAngle(0.0f);
    RefreshAdBtn();
}

void SpinWindow::OnFrame() {
    curTime_ += Time::DELTA;
    if (curTime_ < REFRESH_INTERVAL)
        return;
    curTime_ = 0.0f;
    RefreshAdBtn();
}

void SpinWindow::BindWhenStill(std::string_view path, std::function<void()> action) {
    BindButton(path, [this, action = std::move(action)] {
        // Tested at each press, not when the button is bound.
        if (rotateTW_.IsRunning())
            ShowTip();
        else
            action();
    });
}

void SpinWindow::ShowTip() {
    tipRT_->SetActive(true);
    // Without this, a second press would leave the first timer running, and it would hide the tip
    // early.
    coCloseTip_.Stop();
    coCloseTip_ = StartRoutine(CloseTip());
}

Routine SpinWindow::CloseTip() {
    co_await Seconds{TIP_TIME};
    tipRT_->SetActive(false);
}

void SpinWindow::RefreshList() {
    itemViewList_.Show(SpinMgr::Instance().SpinInfoList());
    float angle = 0.0f;
    for (SpinView& view : itemViewList_) {
        view.SetAngle(angle);
        // Item i sits at minus i steps, so turning the wheel by plus i steps brings it to angle 0.
        angle -= SINGLE_AREAR_ANGLE;
    }
}

void SpinWindow::RefreshAdBtn() {
    const SpinMgr& wheel = SpinMgr::Instance();
    const bool isFirst = wheel.FirstSpin();

    Object& btnAd = Owner().Need(BTN_AD);
    btnAd.Need<AdButton>().SetAllowed(wheel.IsDailyFree());
    btnAd.SetActive(!isFirst);
    btnAd.Need<Text>("imgCount/txtFreeCount").SetText(wheel.ProgressDailyFree());
    btnAd.Need<Text>("txtAD").SetText(wheel.IsDailyFree()
                                          ? RefLanguage::GetValue("Free")
                                          : RefLanguage::GetValue("Next Free") + "\n" + wheel.GetNextFreeDes());

    Object& btnDiamond = Owner().Need(BTN_DIAMOND);
    // The first spin costs nothing, so the diamond button is enabled whatever the balance, and the
    // ad button is hidden.
    const bool canPay = isFirst || wheel.IsDiamondEnough();
    btnDiamond.Need<Button>().SetEnabled(canPay);
    ToolMgr::SetSprite(btnDiamond.Need<Image>(), canPay ? "btnSure" : "btnCollectLock");
    btnDiamond.Need("hand").SetActive(isFirst);
    btnDiamond.Need("imgDiamond").SetActive(!isFirst);
    btnDiamond.Need<Text>("txtDiamond")
        .SetText(isFirst ? RefLanguage::GetValue("Free") : std::to_string(SpinMgr::DIAMOND_COST));
}

void SpinWindow::CheckSpinTarget(SpinInfo* segment) {
    if (!segment)
        return;
    if (rotateTW_.IsRunning()) { // An ad's reward came late, and another spin has the wheel.
        SpinTipWindow::Show(*segment);
        return;
    }
    RefreshAdBtn();
    // Pointer subtraction gives the index only for an element of this very list; a copy of the
    // segment would give nonsense.
    const auto index = static_cast<int>(segment - SpinMgr::Instance().SpinInfoList().data());
    rotateTW_ = RotateSpin(index).OnComplete([segment] { SpinTipWindow::Show(*segment); });
}

Tween SpinWindow::RotateSpin(int index) {
    const float from = static_cast<float>(lastIndex_) * SINGLE_AREAR_ANGLE;
    // Adding a whole round keeps this at 1 or more. If there were eight segments of 45 degrees,
    // going from 6 to 2 would pass 4: from 270 to 270 + 1080 + 180 = 1530, which is four turns and
    // 90, the angle of segment 2.
    const int segmentsPassed = index + SpinMgr::SEGMENT_COUNT - lastIndex_;
    const float to = from + SPIN_ROTATE_ANGLE + static_cast<float>(segmentsPassed) * SINGLE_AREAR_ANGLE;
    lastIndex_ = index;
    return Tween::Value(*this, from, to, SPIN_TIME, [this](float angle) { SetAngle(angle); }).SetEase(Ease::InOutQuad);
}

void SpinWindow::SetAngle(float angle) {
    spinTR_->SetLocalRotation(FromEuler({0.0f, 0.0f, angle}));
    for (SpinView& view : itemViewList_)
        view.KeepUpright(angle);
}

} // namespace lapfield
