// A page that lists things to buy in its child "content", and keeps the rows up to date while it is open.
#pragma once

#include "economy/facilities/FacilityProxy.h"
#include "framework/ui/RowList.h"

namespace lapfield {

/// A `View` has `Refresh` for everything it shows, and the much cheaper `RefreshState` for what gold alone changes.
template <class View>
class ListPage : public FacilityProxy {
protected:
    void BindList(std::string_view rowTemplate) {
        Object& content = Owner().Need("content");
        itemViewList_.Bind(content.Need(rowTemplate), content);
    }

    /// The rows keep these records until the page opens again. Each of `Changes` refreshes them in full.
    template <SendType... Changes, class Records>
    void OpenList(const Records& records) {
        itemViewList_.Show(records);
        itemViewList_.FitContent();
        Listen<SendType::GoldChange>({this, &ListPage::RefreshState});
        (Listen<Changes>({this, &ListPage::Refresh}), ...);
    }

private:
    void Refresh() {
        for (View& row : itemViewList_)
            row.Refresh();
    }

    void RefreshState() {
        for (View& row : itemViewList_)
            row.RefreshState();
    }

    RowList<View> itemViewList_;
};

} // namespace lapfield
