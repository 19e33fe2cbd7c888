// Orders are timed side quests paid in diamonds. This owns the three offers, the running order, its timer and reward.
#pragma once

#include "features/orders/OrderInfo.h"
#include "features/orders/OrderShowInfo.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class OrderMgr : public Singleton<OrderMgr> {
public:
    /// The seconds that an ad adds to an order that has run out of time.
    static constexpr float ADD_ORDER_TIME = 3600.0f;

    void Init();
    void Update();

    /// The super manager's step: starts a random offer while no order runs.
    void AutoRunData();

    [[nodiscard]] OrderState State() const { return curOrderShowInfo_->CurOrderState; }
    [[nodiscard]] bool IsNewOrder() const { return State() == OrderState::None; }

    [[nodiscard]] const OrderOffers& OrderShowInfoList() const { return orderShowInfoList_; }
    [[nodiscard]] const OrderShowInfo& CurOrderShowInfo() const { return *curOrderShowInfo_; }
    [[nodiscard]] OrderInfo& CurOrderInfo() { return orderInfo_; }

    /// Diamonds, before an ad doubles them.
    [[nodiscard]] const BigNumber& RewardNum() const { return rewardNum_; }

    /// The time left: in seconds, and as a share of the limit, which extra time may exceed.
    [[nodiscard]] float OrderTime() const { return orderTime_; }
    [[nodiscard]] float GetOrderTimeProgress() const;

    /// The time limit in seconds.
    [[nodiscard]] static float GetOrderTime(OrderType orderType);
    [[nodiscard]] static std::string GetOrderChestName(OrderType orderType);

private:
    void Load();
    void Save();
    void InitMsg();

    void CreateShowOrder();
    void SelectOrder(OrderShowInfo* offer);
    void ClearOrder();
    void SetState(OrderState state);
    void SetOrderTime(float time);
    void CalcRwardGold();
    void Complete();
    void OpenStateWindow();

    void OnTryAddOrderCount(int worldID);
    void OnOrderTaskDone();
    void OnFocusOut() { isAbsenceDue_ = true; }
    void OnCheckOffline();
    void OnAddOrderTime();
    void OnCancelOrder();
    void OnCollectOrderReward(int multiplier);
    void OnTestOrderFail() { SetOrderTime(0.0f); }
    void OnTestOrderSuccess();

    OrderOffers orderShowInfoList_;
    std::shared_ptr<OrderShowInfo> curOrderShowInfo_ = std::make_shared<OrderShowInfo>(); ///< Never null.
    OrderInfo orderInfo_;
    BigNumber rewardNum_;
    float orderTime_ = 0.0f;
    std::int64_t orderTimeStamp_ = 0; ///< Unix seconds at which the time was last set.
    bool isAbsenceDue_ = true;        ///< The last absence has not been taken off the time yet.
};

} // namespace lapfield
