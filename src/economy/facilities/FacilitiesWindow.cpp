/*
 * Pairs each facility record with the page at the same index, builds a tab for it from a template,
 * and keeps one type chosen. InitData has to run before RefreshList, because the tabs hold
 * references to the pages that it collects. Opening the window opens the pages, reveals the tabs
 * that are due and then chooses one. A click on a tab comes back as a message and ends in the same
 * Choose.
 */
#include "economy/facilities/FacilitiesWindow.h"

#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/FacilityProxy.h"
#include "economy/refits/RefitMgr.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr int SHOW_MUL_PAGE_COUNT = 2;
constexpr const char* BTN_CLOSE = "Root/closeRoot/btnClose";
constexpr const char* BTN_SINGLE_CLOSE = "Root/closeRoot/btnSingleClose";

} // namespace

void FacilitiesWindow::Choose(FacilitiesType type) {
    if (type == FacilitiesType::None)
        return;
    // Stored before RefreshRedPoints runs, since that leaves the chosen tab unmarked by comparing
    // with this field.
    curFacilitiesType_ = type;
    for (FacilitiesItemView& tab : itemViewList_)
        tab.Refresh(tab.CurFacilityInfo().Row().FacilitiesType == type);
    RefreshRedPoints();
}

void FacilitiesWindow::InitCtrl() {
    for (const char* button : {BTN_CLOSE, BTN_SINGLE_CLOSE})
        BindButton(button, [this] { CloseWindow(); });
    InitData();
    RefreshList();
}

void FacilitiesWindow::InitMsg() {
    subscriptions_.Listen<SendType::FacilitiesChoosePage>({this, &FacilitiesWindow::Choose});
    subscriptions_.Listen<SendType::GoldChange>({this, &FacilitiesWindow::RefreshRedPoints});
    subscriptions_.Listen<SendType::WaitingInfoChange>({this, &FacilitiesWindow::RefreshRedPoints});
}

void FacilitiesWindow::OnOpen() {
    // The pages open before OpenRefresh, because choosing a tab there already calls OnEndOpen on
    // its page.
    for (FacilityProxy* page : itemProxyList_)
        page->OnOpen();
    OpenRefresh();
    Send::SendMsg<SendType::OpenWaitWin>();
}

void FacilitiesWindow::OnClose() {
    BaseWindow::OnClose();
    for (FacilityProxy* page : itemProxyList_)
        page->OnClose();
    Send::SendMsg<SendType::CloseWaitWin>();
}

void FacilitiesWindow::InitData() {
    itemProxyList_ = Owner().Need("Root/part").GetInChildren<FacilityProxy>();
    for (FacilityProxy* page : itemProxyList_) {
        page->Owner().SetActive(false);
        page->Init();
    }
}

void FacilitiesWindow::RefreshList() {
    Object& itemTemplate = Owner().Need("Root/mulBG/pageRoot/itemPage");
    itemTemplate.SetActive(false);
    for (const auto& facility : FacilityMgr::Instance().FacilityInfoList()) {
        // The number of tabs built so far is also the index of the next page. With three records
        // and two pages, the third record is logged and gets no tab. The deque grows without
        // moving earlier tabs, whose click connections were made with their address.
        const std::size_t index = itemViewList_.size();
        if (index < itemProxyList_.size())
            itemViewList_.emplace_back(itemTemplate.Clone(itemTemplate.Parent()), *facility, *itemProxyList_[index]);
        else
            Log::Error("facilityInfo or itemProxy is null!");
    }
}

void FacilitiesWindow::OpenRefresh() {
    int count = 0;
    FacilitiesType newest = FacilitiesType::None;
    for (const FacilitiesItemView& tab : itemViewList_) {
        FacilityInfo& facility = tab.CurFacilityInfo();
        // IsShow means still hidden here. SetIsShow(false) stores the reveal, so a tab is the
        // newest on one opening only. When two are revealed together, the later one in table order
        // wins.
        if (facility.IsShow() && facility.IsEnoughLevel()) {
            facility.SetIsShow(false);
            newest = facility.Row().FacilitiesType;
        }
        // Read again after the change above, so a tab revealed just now is shown and counted.
        tab.ItemGO().SetActive(!facility.IsShow());
        count += facility.IsShow() ? 0 : 1;
    }
    // The station's tab alone gives a count of 1 and the single frame; one more revealed tab makes
    // 2 and brings the tabbed frame.
    ShowFrame(count >= SHOW_MUL_PAGE_COUNT);
    Choose(newest != FacilitiesType::None ? newest : SuggestPage());
}

void FacilitiesWindow::ShowFrame(bool hasTabs) {
    for (const char* part : {"Root/mulBG", BTN_CLOSE})
        Owner().Need(part).SetActive(hasTabs);
    for (const char* part : {"Root/singleBG", BTN_SINGLE_CLOSE})
        Owner().Need(part).SetActive(!hasTabs);
}

void FacilitiesWindow::RefreshRedPoints() {
    const int worldID = WorldMgr::Instance().WorldID();
    for (const FacilitiesItemView& tab : itemViewList_) {
        bool canBuy = false;
        switch (tab.CurFacilityInfo().Row().FacilitiesType) {
        case FacilitiesType::Station:
            canBuy = WaitingMgr::Instance().IsCanUpgrade(worldID);
            break;
        case FacilitiesType::Refit:
            canBuy = RefitMgr::Instance().IsCanUnlock(worldID);
            break;
        default:
            break;
        }
        tab.ItemGO().Need("imgNew").SetActive(canBuy &&
                                              tab.CurFacilityInfo().Row().FacilitiesType != curFacilitiesType_);
    }
}

FacilitiesType FacilitiesWindow::SuggestPage() const {
    const int worldID = WorldMgr::Instance().WorldID();
    const bool refit = FacilityMgr::Instance().HasRefitToTake(worldID);
    // Equal answers mean that both lists have something or neither does, so neither is preferred
    // and the last page stays.
    if (refit == WaitingMgr::Instance().IsCanUpgrade(worldID))
        return curFacilitiesType_;
    return refit ? FacilitiesType::Refit : FacilitiesType::Station;
}

} // namespace lapfield
