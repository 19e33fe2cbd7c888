// The running order: its chest, its time and its tasks. It gives way to the next window when the order ends.
#pragma once

#include "features/orders/OrderShowInfo.h"
#include "features/orders/OrderTaskList.h"
#include "framework/ui/TimeLabel.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class OrderWindow : public BaseWindowWrapper<OrderWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override { Refresh(); }

private:
    void Refresh();
    void SetTime(float time);

    void OnRefreshOrder();
    void OnOrderTimeChange(float time, OrderState state);
    void OnOrderTaskCountChange(OrderTaskInfo* task) { tasks_.RefreshTask(*task); }

    Image* imgFillTime_ = nullptr;
    std::optional<TimeLabel> clock_;
    OrderTaskList tasks_;
};

} // namespace lapfield
