// Lists the store's products.
#pragma once

#include "framework/ui/GrowingDialog.h"
#include "framework/ui/RowList.h"
#include "framework/windows/BaseWindow.h"
#include "services/store/PurchItemView.h"

namespace lapfield {

class PurchWindow : public BaseWindowWrapper<PurchWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;

private:
    // Also handles both messages. It takes no arguments, although PurchaseRestoreResult carries a
    // bool, since the list is read anew on each call.
    void RefreshList();

    RowList<PurchItemView> itemViewList_;
    GrowingDialog growing_;
};

} // namespace lapfield
