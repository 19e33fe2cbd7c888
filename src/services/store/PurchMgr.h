// The store's products. There is no purchase back end: one would report through the messages handled here.
#pragma once

#include "framework/core/Singleton.h"
#include "services/store/PurchInfo.h"

#include <string>

namespace lapfield {

class PurchMgr : public Singleton<PurchMgr> {
public:
    void Init();

    /// In the table's order.
    [[nodiscard]] const std::vector<PurchInfo>& PurchInfoList() const { return purchInfoList_; }

    /// A purchase is under way; LogPurchEvent ends it.
    [[nodiscard]] bool IsPurchase() const { return isPurchase_; }
    void SetIsPurchase(bool isPurchase) { isPurchase_ = isPurchase; }

private:
    void OnPurchaseEnded();
    void OnLogPurchEvent(const std::string& eventName);

    std::vector<PurchInfo> purchInfoList_;
    bool isPurchase_ = false;
};

} // namespace lapfield
