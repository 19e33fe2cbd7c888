/*
 * Hosts the HUD's panels and passes the window's creation, opening and closing on to them through
 * parts_. It also forwards raw pointer events from one touch area as messages, and answers the two
 * click effect messages with particles.
 */
#include "economy/hud/MainWindow.h"

#include "economy/hud/BottomPanelProxy.h"
#include "economy/hud/TopPanelProxy.h"
#include "engine/ui/EventTrigger.h"
#include "features/bonuses/BonusMgr.h"
#include "features/tutorial/ClickTeach.h"
#include "features/tutorial/MaskProxy.h"
#include "framework/pool/ParticleMgr.h"

namespace lapfield {

void MainWindow::InitCtrl() {
    Object& window = Owner();
    psSpeed_ = &window.Need("PS_Speed");
    psGold_ = &window.Need("PS_Gold");
    clickRoot_ = &window.Need("ClickRoot");
    // Registered before the parts are initialized, so the click root is already known to
    // ParticleMgr when their Init runs.
    ParticleMgr::Instance().SetClickRoot(*clickRoot_);
    // The mask comes first, to hear what the hand sends when it opens.
    parts_.Init({&window.Need<MaskProxy>("Root/Mask"), &window.Need<TopPanelProxy>("Root/TopPanel"),
                 &window.Need<ClickTeach>("ClickTeach"), &window.Need<BottomPanelProxy>("Root/BottomPanel")});
}

void MainWindow::InitMsg() {
    auto& imgCtrl = Owner().Need<EventTrigger>("imgCtrl");
    subscriptions_.Forward<SendType::CtrlDown>(imgCtrl.onPointerDown);
    subscriptions_.Forward<SendType::CtrlUp>(imgCtrl.onPointerUp);
    subscriptions_.Forward<SendType::CtrlDrag>(imgCtrl.onDrag);
    subscriptions_.Listen<SendType::CreateClickEffect>({this, &MainWindow::OnCreateClickEffect});
    subscriptions_.Listen<SendType::CreateAutoClickEffect>({this, &MainWindow::OnCreateAutoClickEffect});
}

void MainWindow::OnOpen() {
    parts_.OnOpen();
}

void MainWindow::OnClose() {
    BaseWindow::OnClose();
    parts_.OnClose();
}

void MainWindow::OnFrame() {
    const BonusMgr& bonuses = BonusMgr::Instance();
    // Read from the manager on each frame, so the effects follow the start and the end of a bonus
    // without a message for either.
    psSpeed_->SetActive(bonuses.IsGlobalUp(BonusType::DoubleSpeed));
    psGold_->SetActive(bonuses.IsGlobalUp(BonusType::DoubleGold));
}

void MainWindow::OnCreateClickEffect(const Vec2& position) {
    ParticleMgr::Instance().CreateParticle(ParticleType::click, position, *clickRoot_);
}

void MainWindow::OnCreateAutoClickEffect(Object* button) {
    // The position is relative to the button, so zero puts the effect at the button's own origin
    // wherever it stands on the screen.
    ParticleMgr::Instance().CreateParticle(ParticleType::autoClick, Vec2(0.0f), *button);
}

} // namespace lapfield
