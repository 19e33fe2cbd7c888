/*
 * Shows the running order and follows it through three messages. A refresh redraws everything, or
 * opens the reward window if the order is done; a time change moves the clock and the bar, or
 * opens the timeout window; a task count change updates the rows alone. InitCtrl has to run before
 * any of them, because it sets the bar pointer and the clock they use.
 */
#include "features/orders/OrderWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/orders/OrderGetRewardWindow.h"
#include "features/orders/OrderMgr.h"
#include "features/orders/OrderOutTimeWindow.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

void OrderWindow::InitCtrl() {
    Object& root = Owner().Need("Root");
    imgFillTime_ = &root.Need<Image>("information/time/imgFillTime");
    clock_.emplace(root.Need<Text>("information/time/txtTime"), [](float seconds) {
        return RefLanguage::GetValue("Time left") + ": " + ToolMgr::Format3LengthTime(seconds);
    });
    tasks_.Bind(root);
    BindButton("Root/btnClose", [this] { CloseWindow(); });
}

void OrderWindow::InitMsg() {
    subscriptions_.Listen<SendType::RefreshOrder>({this, &OrderWindow::OnRefreshOrder});
    subscriptions_.Listen<SendType::OrderTimeChange>({this, &OrderWindow::OnOrderTimeChange});
    subscriptions_.Listen<SendType::OrderTaskCountChange>({this, &OrderWindow::OnOrderTaskCountChange});
}

void OrderWindow::Refresh() {
    const OrderMgr& orders = OrderMgr::Instance();
    ToolMgr::SetSprite(Owner().Need<Image>("Root/information/imgChest"),
                       OrderMgr::GetOrderChestName(orders.CurOrderShowInfo().CurOrderType));
    SetTime(orders.OrderTime());
    tasks_.Refresh();
}

void OrderWindow::SetTime(float time) {
    // The label takes the time passed in, but the bar asks OrderMgr, so the manager must hold the
    // new time before it sends OrderTimeChange.
    clock_->SetTime(time);
    imgFillTime_->fillAmount = OrderMgr::Instance().GetOrderTimeProgress();
}

void OrderWindow::OnRefreshOrder() {
    if (OrderMgr::Instance().State() != OrderState::Done) {
        Refresh();
        return;
    }
    CloseWindow();
    WindowMgr::Instance().OpenWindow<OrderGetRewardWindow>();
}

void OrderWindow::OnOrderTimeChange(float time, OrderState state) {
    SetTime(time);
    // Both conditions are needed to leave: zero time in another state keeps the window open.
    if (time > 0.0f || state != OrderState::OutTime)
        return;
    CloseWindow();
    WindowMgr::Instance().OpenWindow<OrderOutTimeWindow>();
}

} // namespace lapfield
