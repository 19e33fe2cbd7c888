// An order has run out of time: an ad buys it another hour, or the player gives it up.
#pragma once

#include "features/orders/OrderTaskList.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class OrderOutTimeWindow : public BaseWindowWrapper<OrderOutTimeWindow> {
protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void Answer(Message<> answer);

    OrderTaskList tasks_;
};

} // namespace lapfield
