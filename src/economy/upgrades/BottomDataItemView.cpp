/*
 * Binds one upgrade to one button and keeps the button's look in step with level and gold. SetData
 * draws the icon and name, then hands over to Refresh, which stores the cost and redraws the
 * texts. RefreshState compares the gold with that stored cost, so a changed price must go through
 * Refresh first. Both end in ShowState, which also decides on the tutorial hands. A tap only buys
 * and moves the tutorial on; it does not redraw by itself.
 */
#include "economy/upgrades/BottomDataItemView.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/upgrades/BottomDataInfo.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

BottomDataItemView::BottomDataItemView(Object& item)
    : item_(item), btnData_(item.Need<Button>()),
      teachUpgrade_(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_UPGRADE)),
      teachBottom_(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM)) {
    btnData_.onClick.Connect(*this, [this] { OnBtnDataClick(); });
}

void BottomDataItemView::SetData(BottomDataInfo* dataInfo) {
    dataInfo_ = dataInfo;
    if (!dataInfo_)
        return;
    ToolMgr::SetSprite(item_.Need<Image>("imgIcon"), "icon_" + dataInfo_->StrDes());
    item_.Need<Text>("txtDes").SetText(RefLanguage::GetValue(dataInfo_->StrDes()));
    if (dataInfo_->GetDataType() == DataType::Car)
        ShowActive();
    Refresh();
}

void BottomDataItemView::ShowActive() {
    item_.SetActive(true);
}

void BottomDataItemView::Refresh() {
    if (!dataInfo_)
        return;
    cost_ = dataInfo_->GetCost();
    item_.Need<Text>("txtValue").SetText(dataInfo_->GetAttributeDes());
    item_.Need<Text>("txtUpgrade/txtCost").SetText(dataInfo_->GetCostDes());
    ShowState(IsAffordable());
}

void BottomDataItemView::RefreshState() {
    // The button's enabled flag doubles as the state last shown, so sprites and hands are touched
    // only when it flips.
    if (dataInfo_ && IsAffordable() != btnData_.IsEnabled())
        ShowState(IsAffordable());
}

// Reads dataInfo_ unchecked, so callers test it for null first. At the top level it is false
// whatever the gold.
bool BottomDataItemView::IsAffordable() const {
    return !dataInfo_->IsMax() && CurrencyMgr::Instance().CurrentGold() >= cost_;
}

void BottomDataItemView::ShowState(bool canUpgrade) {
    btnData_.SetEnabled(canUpgrade);
    ToolMgr::SetSprite(item_.Need<Image>("imgBG"), canUpgrade ? "bottomUnlock" : "bottomLock");
    item_.Need("imgArrow").SetActive(canUpgrade);

    const bool isTeaching = canUpgrade && dataInfo_->GetDataType() == DataType::Car && teachUpgrade_->IsEqualLevel() &&
                            !teachUpgrade_->HasTeach();
    // The speed and the price point at themselves until they are first bought, while the cars that brought them in.
    const bool isNew =
        dataInfo_->GetDataType() != DataType::Car && dataInfo_->DataLevel() == 0 && teachBottom_->IsEqualLevel();
    item_.Need("hand").SetActive(isTeaching);
    item_.Need("handNew").SetActive(isNew);
    // ShowState runs again on later refreshes; the index check keeps this message from going out
    // at any other step.
    if (isTeaching && TeachMgr::Instance().TeachIndex() == 1)
        Send::SendMsg<SendType::NexTeach>();
}

void BottomDataItemView::OnBtnDataClick() {
    // The order matters: the purchase is tried on each tap, and HasTeach is asked only after it
    // succeeded. Once the lesson is done, taps still buy but no longer reach the tutorial.
    if (!dataInfo_ || !dataInfo_->TryUpgrade(false) || teachUpgrade_->HasTeach())
        return;
    // Set before the message goes out, so that its receivers already find the lesson done.
    teachUpgrade_->SetHasTeach(true);
    Send::SendMsg<SendType::NexTeach>();
}

} // namespace lapfield
