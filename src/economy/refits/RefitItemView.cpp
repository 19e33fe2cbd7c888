/*
 * Fills one row of the refit list from a refit and turns button presses into actions on it.
 * SetData binds the refit and draws the whole row, Refresh redraws what a purchase can change, and
 * RefreshState redraws just whether the price can be paid. SetData has to come first, because the
 * refreshes and the click handlers read the bound refit.
 */
#include "economy/refits/RefitItemView.h"

#include "economy/refits/RefitInfo.h"
#include "economy/refits/RefitUpgradeWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

RefitItemView::RefitItemView(Object& item)
    : item_(item), btnUpgrade_(item.Need("btnUpgrade"), "btnCollect", [this] { OnBtnUpgradeClick(); }),
      btnUpgradeMini_(item.Need("btnUpgradeMini"), "btnCollect", [this] { OnBtnUpgradeClick(); }) {
    item.Need<Button>("btnAD").onClick.Connect(*this, [this] { OnBtnADClick(); });
}

void RefitItemView::SetData(const std::unique_ptr<RefitInfo>& refit) {
    // The row borrows the refit. Sorting a world's list moves the unique_ptrs and not the refits
    // they own, so this address stays right afterwards.
    refitInfo_ = refit.get();
    ToolMgr::SetSprite(item_.Need<Image>("imgIcon"), refit->GetIconDes());
    item_.Need<Text>("txtDes").SetText(refit->GetTitleDes());
    Refresh();
}

void RefitItemView::Refresh() {
    item_.Need<Text>("txtValue").SetText(refitInfo_->GetAttributeDes());
    for (const char* label : {"btnUpgrade/txtCost", "btnUpgradeMini/txtCostMini"})
        item_.Need<Text>(label).SetText(refitInfo_->GetCostDes());
    item_.Need("imgArrow").SetActive(refitInfo_->IsSuperRefit());

    // Both buttons lead to the same purchase, so swapping them changes the layout and not what a
    // press does.
    const bool offersSuper = refitInfo_->IsShowSuperUpgrade();
    btnUpgrade_.SetActive(!offersSuper);
    btnUpgradeMini_.SetActive(offersSuper);
    item_.Need("btnAD").SetActive(offersSuper);
    RefreshState();
}

void RefitItemView::RefreshState() {
    const bool canBuy = refitInfo_->CanBuy();
    btnUpgrade_.SetCanBuy(canBuy);
    btnUpgradeMini_.SetCanBuy(canBuy);
}

void RefitItemView::OnBtnUpgradeClick() {
    refitInfo_->TryUpgrade(false);
}

void RefitItemView::OnBtnADClick() {
    WindowMgr::Instance().OpenWindow<RefitUpgradeWindow>();
    RefitUpgradeWindow::Instance().SetData(*refitInfo_);
}

} // namespace lapfield
