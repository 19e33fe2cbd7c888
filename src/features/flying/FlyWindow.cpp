/*
 * Shows the amount it is given and, when the sure button is pressed, sends that same amount on as
 * CollectFlyBonus, so SetData has to come before the press.
 */
#include "features/flying/FlyWindow.h"

#include "engine/ui/Text.h"
#include "framework/sound/SettingsMgr.h"

namespace lapfield {

void FlyWindow::SetData(const BigNumber& num) {
    showNum_ = num;
    Owner().Need<Text>("Root/img/gold/txtGold").SetText("+" + num.ToRoundString());
}

void FlyWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] { OnBtnSureClick(); });
}

void FlyWindow::OnBtnSureClick() {
    Send::SendMsg<SendType::CollectFlyBonus>(showNum_);
    SettingsMgr::Instance().PlaySound(SoundType::Collect);
    CloseWindow();
}

} // namespace lapfield
