// The tabbed window in which the player buys whatever is not on the bottom bar.
#pragma once

#include "economy/facilities/FacilitiesItemView.h"
#include "economy/facilities/RefFacility.h"
#include "framework/windows/BaseWindow.h"

#include <deque>

namespace lapfield {

/// The children of "Root/part" are its pages, in the order of the facility table's rows.
class FacilitiesWindow : public BaseWindowWrapper<FacilitiesWindow> {
public:
    [[nodiscard]] FacilitiesType CurFacilitiesType() const { return curFacilitiesType_; }
    void Choose(FacilitiesType type);

protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void InitData();
    void RefreshList();

    /// Reveals the tabs that have been reached, and picks the frame and the page.
    void OpenRefresh();
    void ShowFrame(bool hasTabs);

    /// Marks each tab but the chosen one whose page has something that can be bought now.
    void RefreshRedPoints();

    /// The only one of the two lists with something to buy, or else the page shown last.
    [[nodiscard]] FacilitiesType SuggestPage() const;

    std::vector<FacilityProxy*> itemProxyList_;
    std::deque<FacilitiesItemView> itemViewList_;
    FacilitiesType curFacilitiesType_ = FacilitiesType::Station;
};

} // namespace lapfield
