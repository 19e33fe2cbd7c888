/*
 * Asks the player to confirm collecting a flying badge's gold. It pays nothing itself: the collect
 * button sends FlyBonusClick, and FlyCycle either rewards at once or shows an ad. SetData gives
 * the picture and the button's free state.
 */
#include "features/flying/FlyConfirmWindow.h"

#include "economy/facilities/UltraMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "features/flying/FlyBonusProxy.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/AdButton.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void FlyConfirmWindow::SetData(int skinIndex) {
    Owner().Need<AdButton>("Root/btnCollect").SetFree(UltraMgr::Instance().IsActiveUltra());
    ToolMgr::SetSprite(Owner().Need<Image>("Root/img/imgIcon"), FlyBonusProxy::SpriteName(skinIndex), "UI", true);
}

void FlyConfirmWindow::InitCtrl() {
    BindButton("Root/btnCollect", [this] { OnBtnCollectClick(); });
    BindButton("Root/btnClose", [this] { OnBtnCloseClick(); });
}

void FlyConfirmWindow::OnOpen() {
    // Until the first badge has been used up, the window offers no way to decline.
    Owner().Need("Root/btnClose").SetActive(BonusMgr::HasFree(BonusMgr::FREE_FLY_KEY));
    Owner().Need<Text>("Root/img/gold/txtGold").SetText(BonusMgr::Instance().Fly().FlyNum().ToRoundString());
}

void FlyConfirmWindow::OnBtnCollectClick() {
    // Reads the state that SetData gave the button, so the click matches what the button showed.
    const bool isUltra = Owner().Need<AdButton>("Root/btnCollect").IsFree();
    if (isUltra)
        SettingsMgr::Instance().PlaySound(SoundType::Click);
    Send::SendMsg<SendType::FlyBonusClick>(isUltra);
    CloseWindow();
}

void FlyConfirmWindow::OnBtnCloseClick() {
    // Declining may bring up an interstitial, if the remote settings ask for it.
    if (JsonMgr::Instance().CurJsonInfo().interstitials_fly)
        Admanager::Instance().ShowInterAD("fly_close");
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    CloseWindow();
}

} // namespace lapfield
