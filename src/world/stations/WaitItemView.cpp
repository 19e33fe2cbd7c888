/*
 * Shows one upgrade and passes clicks to it as a purchase by hand. SetData must come first, as the
 * other methods read waitingInfo_ unchecked. It writes everything, while later refreshes touch
 * only what a level or gold can change.
 */
#include "world/stations/WaitItemView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WaitingInfo.h"

namespace lapfield {

WaitItemView::WaitItemView(Object& item)
    : item_(item), btnUpgrade_(item.Need("btnUpgrade"), "btnUnlock", [this] { waitingInfo_->TryUpgrade(false); }) {}

void WaitItemView::SetData(WaitingInfo* upgrade) {
    waitingInfo_ = upgrade;
    ToolMgr::SetSprite(item_.Need<Image>("imgIcon"), upgrade->GetIconDes());
    item_.Need<Text>("txtDes").SetText(RefLanguage::GetValue(upgrade->GetTitleDes()));
    item_.Need<Text>("txtIntroduce").SetText(upgrade->GetIntroduceDes());
    SetTexts();
}

void WaitItemView::Refresh() {
    // At an unchanged level even the button is left alone; RefreshState is what updates it then.
    if (shownLevel_ != waitingInfo_->DataLevel())
        SetTexts();
}

void WaitItemView::RefreshState() {
    btnUpgrade_.SetCanBuy(waitingInfo_->CanUpgrade());
}

void WaitItemView::SetTexts() {
    // Remembered here, so SetData and Refresh both leave the level in step with the texts.
    shownLevel_ = waitingInfo_->DataLevel();
    item_.Need<Text>("txtValue").SetText(waitingInfo_->GetAttributeDes());
    item_.Need<Text>("btnUpgrade/txtCost").SetText(waitingInfo_->GetCostDes());
    RefreshState();
}

} // namespace lapfield
