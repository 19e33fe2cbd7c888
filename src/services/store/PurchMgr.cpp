#include "services/store/PurchMgr.h"

#include "framework/core/Send.h"

namespace lapfield {

void PurchMgr::Init() {
    purchInfoList_ = std::vector<PurchInfo>(RefPurch::Rows().begin(), RefPurch::Rows().end());
    Send::RegisterMsg<SendType::PurchaseSuccess>({this, &PurchMgr::OnPurchaseEnded});
    Send::RegisterMsg<SendType::PurchaseFail>({this, &PurchMgr::OnPurchaseEnded});
    Send::RegisterMsg<SendType::LogPurchEvent>({this, &PurchMgr::OnLogPurchEvent});
}

void PurchMgr::OnPurchaseEnded() {
    Send::SendMsg<SendType::RefreshPurchView>();
}

/// The name is the back end's: the store only learns that the purchase is over.
void PurchMgr::OnLogPurchEvent(const std::string& /*eventName*/) {
    isPurchase_ = false;
}

} // namespace lapfield
