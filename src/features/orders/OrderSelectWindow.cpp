/*
 * Lists the current order offers and redraws them whenever RefreshSelectOrder arrives. The button
 * for new offers changes nothing itself: it asks for a rewarded ad whose callback sends NewOrder.
 */
#include "features/orders/OrderSelectWindow.h"

#include "features/orders/OrderMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void OrderSelectWindow::InitCtrl() {
    offers_.Bind(Owner().Need("Root/oderRoot/orders"), Owner().Need("Root/oderRoot"));
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    // The ad's callback captures nothing, so it does not depend on this window still being open
    // when it runs.
    BindButton("Root/btnNew", [] {
        Admanager::Instance().ShowReward(BonusType::NewOrder, [] { Send::SendMsg<SendType::NewOrder>(); });
    });
}

void OrderSelectWindow::InitMsg() {
    subscriptions_.Listen<SendType::RefreshSelectOrder>({this, &OrderSelectWindow::Refresh});
    // Once the super manager has chosen, there is nothing left to choose.
    subscriptions_.Listen<SendType::SuperMgrClickOrder>({this, &OrderSelectWindow::CloseWindow});
}

void OrderSelectWindow::Refresh() {
    offers_.Show(OrderMgr::Instance().OrderShowInfoList());
}

} // namespace lapfield
