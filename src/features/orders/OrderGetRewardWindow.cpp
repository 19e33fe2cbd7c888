/*
 * Shows the manager's reward at every opening and hands back only a multiplier, 1 from the close
 * button or 2 from the ad's callback; the manager does the paying.
 */
#include "features/orders/OrderGetRewardWindow.h"

#include "engine/ui/Text.h"
#include "features/orders/OrderMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr int AD_REWARD_MUL = 2;
constexpr int NORMAL_REWARD_MUL = 1;

} // namespace

void OrderGetRewardWindow::InitCtrl() {
    BindButton("Root/btnClose", [this] { Collect(NORMAL_REWARD_MUL); });
    BindButton("Root/btnCollect", [this] {
        Admanager::Instance().ShowReward(BonusType::CollectOrderReward, [this] { Collect(AD_REWARD_MUL); });
    });
}

void OrderGetRewardWindow::OnOpen() {
    Owner().Need<Text>("Root/img/gold/txtGold").SetText("+" + OrderMgr::Instance().RewardNum().ToString());
}

void OrderGetRewardWindow::Collect(int multiplier) {
    // OrderMgr pays on this message only while the order is Done, then clears it.
    Send::SendMsg<SendType::CollectOrderReward>(multiplier);
    CloseWindow();
}

} // namespace lapfield
