/*
 * Offers an order that ran out of time two answers, cancelling it or extending it after an ad, and
 * passes the choice to OrderMgr as a message. Fixed texts are set once in InitCtrl, while the
 * chest and the tasks belong to the current order and are renewed at each opening.
 */
#include "features/orders/OrderOutTimeWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/orders/OrderMgr.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

#include <fmt/core.h>

namespace lapfield {

void OrderOutTimeWindow::InitCtrl() {
    Object& root = Owner().Need("Root");
    tasks_.Bind(root);
    root.Need<Text>("information/addTime/txtTip")
        .SetText(RefLanguage::GetValue("You missed the deadline for this order.") + "\n" +
                 RefLanguage::GetValue("Do you want some extra time?"));
    // 3600 seconds are shown as 60.
    root.Need<Text>("information/addTime/txtTime")
        .SetText(fmt::format("{:.0f}{}", OrderMgr::ADD_ORDER_TIME / 60.0f, RefLanguage::GetValue("min")));

    BindButton("Root/btnClose", [this] { CloseWindow(); });
    BindButton("Root/btn/btnCancel", [this] { Answer(MessageOf<SendType::CancelOrder>); });
    BindButton("Root/btn/btnAddTime", [this] {
        Admanager::Instance().ShowReward(BonusType::AddOrderTime,
                                         [this] { Answer(MessageOf<SendType::AddOrderTime>); });
    });
}

void OrderOutTimeWindow::OnOpen() {
    ToolMgr::SetSprite(Owner().Need<Image>("Root/information/reward/imgChest"),
                       OrderMgr::GetOrderChestName(OrderMgr::Instance().CurOrderShowInfo().CurOrderType));
    tasks_.Refresh();
}

void OrderOutTimeWindow::Answer(Message<> answer) {
    // Closing comes first because the manager answers either message by opening the window for the
    // order's new state.
    CloseWindow();
    Send::SendMsg(answer);
}

} // namespace lapfield
