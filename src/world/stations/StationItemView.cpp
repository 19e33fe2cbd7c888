/*
 * Draws one world as either a locked or an unlocked face, according to its state. SetData ties the
 * row to a world and draws it; Refresh redraws it from that world's present state. Clicks go
 * straight to the world, which checks for itself whether it may be bought or chosen.
 */
#include "world/stations/StationItemView.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldInfo.h"

namespace lapfield {
namespace {

constexpr const char* UNLOCK_COLOR = "C3EEFFFF";
constexpr const char* LOCK_COLOR = "E5E5E5FF";

} // namespace

// Both handlers capture this and read stationInfo_ only when clicked, so SetData must come before
// the first click and the row must stay at its address.
StationItemView::StationItemView(Object& item)
    : itemGO_(item), btnUnlock_(item.Need("unlock/btnUnlock"), "btnUnlock", [this] { stationInfo_->TryUnlcock(); }) {
    item.Need<Button>().onClick.Connect(*this, [this] { stationInfo_->TryChoose(); });
}

// The row borrows the world, which must outlive it. The icon depends on the world alone, so it is
// set here and not in Refresh.
void StationItemView::SetData(const std::unique_ptr<WorldInfo>& world) {
    stationInfo_ = world.get();
    ToolMgr::SetSprite(itemGO_.Need<Image>("imgIcon"), world->GetIconName(false));
    Refresh();
}

void StationItemView::Refresh() {
    const bool isLock = stationInfo_->State() == StationState::Lock;
    itemGO_.Need<Image>().color = ToolMgr::HexToColor(isLock ? LOCK_COLOR : UNLOCK_COLOR);
    // Only an open world that is not in use can be travelled to. A world for sale is bought
    // through btnUnlock_ instead.
    itemGO_.Need<Button>().SetEnabled(stationInfo_->State() == StationState::Unlock);
    itemGO_.Need("lock").SetActive(isLock);
    itemGO_.Need("unlock").SetActive(!isLock);
    if (isLock)
        RefreshLockFace();
    else
        RefreshUnlockFace();
}

void StationItemView::RefreshLockFace() {
    Object& face = itemGO_.Need("lock");
    face.Need<Text>("imgLock/Locked")
        .SetText(fmt::format("{} {}", RefLanguage::GetValue("LV"), stationInfo_->GetUnlockLevel()));
    face.Need<Text>("imgProgress/txtProgress").SetText(stationInfo_->GetUnlockProgressDes());
    face.Need<Image>("imgProgress/imgFill").fillAmount = stationInfo_->GetUnlcokProgress();
}

// Serves three states: InUse shows the chosen mark, Unlock the travel mark, and CanUnlock the
// price with its button.
void StationItemView::RefreshUnlockFace() {
    Object& face = itemGO_.Need("unlock");
    face.Need<Text>("txtDes").SetText(stationInfo_->GetWorldName());
    face.Need<Text>("txtValue").SetText(stationInfo_->GetWorldEarnValue());
    face.Need("imgChoose").SetActive(stationInfo_->State() == StationState::InUse);
    face.Need("imgGo").SetActive(stationInfo_->State() == StationState::Unlock);

    const bool isForSale = stationInfo_->State() == StationState::CanUnlock;
    auto& txtCost = face.Need<Text>("txtCost");
    txtCost.Owner().SetActive(isForSale);
    btnUnlock_.SetActive(isForSale);
    // The price and the buy state matter only while the button is shown.
    if (!isForSale)
        return;
    txtCost.SetText(stationInfo_->GetCostDes());
    btnUnlock_.SetCanBuy(stationInfo_->CanUnlock());
}

} // namespace lapfield
