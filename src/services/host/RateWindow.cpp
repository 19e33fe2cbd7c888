/*
 * Wires the two buttons and treats a press on the confirming one as the player's agreement to
 * rate.
 */
#include "services/host/RateWindow.h"

#include "engine/ui/Text.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/Util.h"
#include "services/host/MorvixManager.h"

namespace lapfield {

void RateWindow::InitCtrl() {
    BindClose("Root/btnClose");
    BindButton("Root/btnSure", [this] { OnBtnRateClick(); });
}

void RateWindow::OnOpen() {
    Util::SetText(Owner().Need<Text>("Root/txtDes"), "Do you like our game?");
}

void RateWindow::OnBtnRateClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    MorvixManager::Instance().OpenRate();
    // Makes RateMgr save the rated flag. It is sent without knowing whether a rating was really
    // given.
    Send::SendMsg<SendType::AlreadyRate>();
    CloseWindow();
}

} // namespace lapfield
