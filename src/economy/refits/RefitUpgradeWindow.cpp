/*
 * Shows one refit's super upgrade and grants it as the reward of an ad. SetData chooses the refit,
 * and a press on collect before that does nothing. The close button and the granted reward both
 * end in Close.
 */
#include "economy/refits/RefitUpgradeWindow.h"

#include "economy/facilities/FacilitiesWindow.h"
#include "economy/refits/RefitInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void RefitUpgradeWindow::SetData(RefitInfo& refit) {
    refitInfo_ = &refit;
    ToolMgr::SetSprite(Owner().Need<Image>("Root/img/imgIcon"), "Tip" + refit.GetIconDes());
    Owner().Need<Text>("Root/img/txtDes").SetText(refit.GetUpgradeDes());
    Owner().Need<Text>("Root/img/txtResult").SetText(refit.GetUpgradeResult());
}

void RefitUpgradeWindow::InitCtrl() {
    BindButton("Root/btnClose", [this] { Close(); });
    BindButton("Root/btnCollect", [this] { OnBtnCollectClick(); });
}

void RefitUpgradeWindow::OnBtnCollectClick() {
    if (!refitInfo_)
        return;
    Admanager::Instance().ShowReward(BonusType::Refit, [this, refit = refitInfo_] {
        // The refit was captured when the ad was requested, so the reward goes to that one even if
        // SetData has since been given another.
        refit->SetIsSuperRefit(true);
        Close();
    });
}

void RefitUpgradeWindow::Close() {
    CloseWindow();
    WindowMgr::Instance().CloseWindow<FacilitiesWindow>();
}

} // namespace lapfield
