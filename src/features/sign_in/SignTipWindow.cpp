/*
 * Fills the window with the reward's picture and amount, and remembers whether it was diamonds,
 * because the confirm button adds a particle effect for those before it closes.
 */
#include "features/sign_in/SignTipWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/sign_in/SignInfo.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

void SignTipWindow::SetData(const SignInfo& day, int amount) {
    isDiamond_ = day.IsDiamond();
    Object& img = Owner().Need("Root/img");
    ToolMgr::SetSprite(img.Need<Image>("txtGold/imgGold"), isDiamond_ ? "diamond" : "icon_skin", "UI", true);
    // An amount of 50 diamonds reads "+50"; a skin reward of 1 gets two leading spaces, as "  +1".
    img.Need<Text>("txtGold").SetText(fmt::format("{}+{}", isDiamond_ ? "" : "  ", amount));
    ToolMgr::SetSprite(img.Need<Image>("imgIcon"), day.Row().IconName);
}

void SignTipWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] { OnBtnSureClick(); });
}

void SignTipWindow::OnBtnSureClick() {
    if (isDiamond_)
        ParticleMgr::Instance().CreateParticle(ParticleType::CollectSuper, ParticleMgr::SCREEN_CENTRE);
    CloseWindow();
}

} // namespace lapfield
