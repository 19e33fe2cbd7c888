/*
 * Clones the upgrade buttons from one hidden template, fills them from the current world's
 * upgrades and then keeps them up to date through messages. Init must run before OnOpen, because
 * RefreshList indexes the views and reads the tutorial step that Init stores. A gold change
 * touches just the state of the buttons, while changed upgrade data or a tutorial step refreshes
 * them in full.
 */
#include "economy/hud/UpgradeBar.h"

#include "economy/upgrades/BottomDataMgr.h"
#include "engine/scene/Object.h"
#include "features/tutorial/TeachMgr.h"

namespace lapfield {
namespace {

constexpr int BOTTOM_DATA_COUNT = 3;

} // namespace

void UpgradeBar::Init() {
    teachBottom_ = TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_BOTTOM);
    Object& itemTemplate = Owner().Need("btnBottom");
    itemTemplate.SetActive(false);
    for (int i = 0; i < BOTTOM_DATA_COUNT; ++i)
        views_.push_back(std::make_unique<BottomDataItemView>(itemTemplate.Clone(&Owner())));
}

void UpgradeBar::OnOpen() {
    RefreshList();
    Listen<SendType::GoldChange>({this, &UpgradeBar::OnGoldChange});
    Listen<SendType::WorldChange>({this, &UpgradeBar::RefreshList});
    Listen<SendType::JsonFinish>({this, &UpgradeBar::RefreshList}); // Prices depend on a remote value.
    Listen<SendType::CanShowTeach>({this, &UpgradeBar::OnCanShowTeach});
    Listen<SendType::BottomDataChange>({this, &UpgradeBar::OnBottomDataChange});
    Listen<SendType::SuperMgrClickData>({this, &UpgradeBar::OnSuperMgrClickData});
}

void UpgradeBar::RefreshList() {
    const BottomDatas datas = BottomDataMgr::Instance().GetCurDatas();
    // The fixed order ties each clone to one upgrade, so BOTTOM_DATA_COUNT must not fall below the
    // three used here.
    views_[0]->SetData(datas.speedData);
    views_[1]->SetData(datas.priceData);
    views_[2]->SetData(datas.carData);
    // The step may have opened while the HUD was closed.
    if (teachBottom_->HasTeach() || teachBottom_->CanShow())
        ShowBottom();
}

void UpgradeBar::RefreshView() {
    for (const auto& view : views_)
        view->Refresh();
}

void UpgradeBar::OnGoldChange() {
    for (const auto& view : views_)
        view->RefreshState();
}

void UpgradeBar::OnBottomDataChange() {
    // Changed upgrade data moves the tutorial on while it stands at index 1, but no longer once
    // ShowBottom has marked the step as taught.
    if (TeachMgr::Instance().TeachIndex() == 1 && !teachBottom_->HasTeach())
        Send::SendMsg<SendType::NexTeach>();
    RefreshView();
}

void UpgradeBar::OnCanShowTeach(TeachInfo* step) {
    RefreshView();
    if (step == teachBottom_)
        ShowBottom();
}

void UpgradeBar::OnSuperMgrClickData(BottomDataInfo* upgrade) {
    for (const auto& view : views_) {
        // Compared by address, so an upgrade that no button holds sends no effect.
        if (view->DataInfo() == upgrade)
            Send::SendMsg<SendType::CreateAutoClickEffect>(&view->Item());
    }
}

void UpgradeBar::ShowBottom() {
    teachBottom_->SetHasTeach(true);
    for (const auto& view : views_)
        view->ShowActive();
}

} // namespace lapfield
