/*
 * Turns the showroom's buttons into messages and keeps their look in step with the wait, the
 * diamonds and the deliveries. The window changes none of these itself: SkinMgr acts on the
 * requests, and the outcome returns through the subscriptions made in InitMsg. Those report
 * changes only, so OnOpen sets the starting state by hand.
 */
#include "features/skins/SkinWindow.h"

#include "economy/hud/MainWindow.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "engine/effects/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinViews.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr float SHOW_DIAMOND_LEVEL = 9.0f; // Cars in the first world.

// The locked sprite is the same for each button, while the usable one is the caller's.
void SetUsable(Button& button, bool isUsable, std::string_view usableSprite) {
    button.SetEnabled(isUsable);
    ToolMgr::SetSprite(button.Owner().Need<Image>(), isUsable ? usableSprite : "btnCollectLock");
}

} // namespace

float SkinWindow::CoveredBelow() const {
    // A share of the screen's height from the bottom: a tray whose top edge is at 480 of 1920
    // gives 0.25. SkinViews::FitView uses it to aim the camera above the tray.
    return Canvas::ScreenRect(Owner().Need("Root/tray")).max.y / Canvas::ScreenSize().y;
}

void SkinWindow::InitCtrl() {
    btnBack_ = &BindButton("Root/btnBack", [this] { OnBtnBackClick(); });
    btnNewCar_ = &BindButton("Root/btnRoot/btnNewCar", [this] { OnBtnNewCarClick(); });
    btnDiamond_ = &BindButton("Root/btnRoot/btnDiamond", [] {
        SettingsMgr::Instance().PlaySound(SoundType::Click);
        Send::SendMsg<SendType::AddNewSkin>(CatchType::Diamond);
    });
    handRT_ = &btnNewCar_->Owner().Need("hand");
}

void SkinWindow::InitMsg() {
    auto& imgCtrl = Owner().Need<EventTrigger>("imgCtrl");
    subscriptions_.Forward<SendType::CtrlDown>(imgCtrl.onPointerDown);
    subscriptions_.Forward<SendType::CtrlDrag>(imgCtrl.onDrag);
    subscriptions_.Listen<SendType::DiamondChange>({this, &SkinWindow::RefreshDiamond});
    subscriptions_.Listen<SendType::NewSkinChange>({this, &SkinWindow::RefreshBack});
    subscriptions_.Listen<SendType::ShowNewCarAnimOver>({this, &SkinWindow::RefreshBack});
    subscriptions_.Listen<SendType::GetNewSkinTimeChange>({this, &SkinWindow::Refresh});
}

void SkinWindow::OnOpen() {
    const float carCount = BottomDataMgr::Instance().GetDatas(0).carData->GetAttribute();
    // Decided only on opening, so a ninth car bought later shows the button the next time.
    btnDiamond_->Owner().SetActive(carCount >= SHOW_DIAMOND_LEVEL);
    handRT_->SetActive(!SkinMgr::Instance().HasClickSkin());
    Refresh(SkinMgr::Instance().GetNewTime());
    RefreshDiamond();
}

void SkinWindow::OnClose() {
    BaseWindow::OnClose();
    // The back button has already left the showroom. A window closed in any other way takes it along, or the world
    // would stay behind it and the touches would keep steering its camera.
    if (SkinMgr::Instance().IsShowroomShown())
        Send::SendMsg<SendType::CloseNewSkin>();
}

void SkinWindow::Refresh(float time) {
    const bool isWaiting = time > 0.0f;
    // During the wait the button stays usable if an ad is ready, since a click then shortens the
    // wait. The check is repeated with each step of the countdown, so an ad that becomes ready
    // later unlocks it.
    SetUsable(*btnNewCar_, !isWaiting || Admanager::Instance().IsRewardADReady(), "btnCollect");
    Object& button = btnNewCar_->Owner();
    button.Need<Text>("Cold/txtTime").SetText(ToolMgr::Format3LengthTime(time));
    button.Need("Cold").SetActive(isWaiting);
    button.Need("txtDes").SetActive(!isWaiting);
    Owner().Need("Root/txtTip").SetActive(isWaiting);
}

void SkinWindow::RefreshDiamond() {
    SetUsable(*btnDiamond_, SkinMgr::Instance().IsEnoughDiamond(), "btnSure");
}

void SkinWindow::RefreshBack() {
    // Only changes are played: a trigger that no transition takes would wait, and undo the next one.
    const bool canLeave = !SkinViews::Instance().IsDelivering();
    // The button's own enabled state serves as the memory of which animation was played last.
    if (canLeave == btnBack_->IsEnabled())
        return;
    btnBack_->SetEnabled(canLeave);
    btnBack_->Owner().Need<Animator>().SetTrigger(canLeave ? "Show" : "Hide");
}

void SkinWindow::OnBtnBackClick() {
    // Goes out before CloseWindow, so that OnClose finds the showroom hidden and does not send it
    // a second time.
    Send::SendMsg<SendType::CloseNewSkin>();
    CloseWindow();
    WindowMgr::Instance().OpenWindow<MainWindow>();
}

void SkinWindow::OnBtnNewCarClick() {
    // Hides the hint at once; OnOpen brings it back as long as no car has been asked for.
    handRT_->SetActive(false);
    if (SkinMgr::Instance().IsNewSkinReady())
        Send::SendMsg<SendType::AddNewSkin>(CatchType::Free);
    else
        Send::SendMsg<SendType::WatchNewSkinAD>();
}

} // namespace lapfield
