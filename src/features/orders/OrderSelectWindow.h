// The choice between the three offers, with an ad that draws three new ones.
#pragma once

#include "features/orders/OrderSelectItemView.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class OrderSelectWindow : public BaseWindowWrapper<OrderSelectWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override { Refresh(); }

private:
    void Refresh();

    RowList<OrderSelectItemView> offers_;
};

} // namespace lapfield
