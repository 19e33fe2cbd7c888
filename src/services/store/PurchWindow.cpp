/*
 * Fills a list of item rows from PurchMgr when the window opens, and again on each
 * RefreshPurchView or PurchaseRestoreResult message.
 */
#include "services/store/PurchWindow.h"

#include "services/store/PurchMgr.h"

namespace lapfield {
namespace {

const Vec2 CARD_POSITION{0.0f, 53.2f};
const Vec2 CARD_SIZE{560.0f, 680.0f};

} // namespace

void PurchWindow::InitCtrl() {
    itemViewList_.Bind(Owner().Need("Root/SR/content/item"), Owner().Need("Root/SR/content"));
    BindClose("Root/btnClose");
    Object& card = Owner().Need("Root/BG");
    card.SetAnchoredPosition(CARD_POSITION);
    card.Layout().sizeDelta = CARD_SIZE;
    growing_.Bind(Owner().Need("Root"));
}

void PurchWindow::OnOpen() {
    RefreshList();
    // The height starts from the constant each time, so what Fit() returns does not pile up when
    // the window is opened repeatedly.
    Owner().Need("Root/BG").Layout().sizeDelta.y = CARD_SIZE.y + growing_.Fit();
}

void PurchWindow::InitMsg() {
    subscriptions_.Listen<SendType::RefreshPurchView>({this, &PurchWindow::RefreshList});
    subscriptions_.Listen<SendType::PurchaseRestoreResult>({this, &PurchWindow::RefreshList});
}

void PurchWindow::RefreshList() {
    itemViewList_.Show(PurchMgr::Instance().PurchInfoList());
}

} // namespace lapfield
