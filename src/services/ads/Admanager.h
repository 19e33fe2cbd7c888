// The game's one entry point for ads: rewarded videos on request, and interstitials as their pacing allows.
#pragma once

#include "engine/device/AdSdk.h"
#include "framework/core/Singleton.h"
#include "services/ads/BonusType.h"

namespace lapfield {

class Routine;

class Admanager : public Singleton<Admanager> {
public:
    void Init();

    [[nodiscard]] bool IsRewardADReady() const;

    /// `doneCallBack` runs once if the video is watched to its end, and otherwise never. Offer it only while an ad is
    /// ready. A new request replaces one that was not rewarded.
    void ShowReward(BonusType bonusType, std::function<void()> doneCallBack);

    /// Shows an interstitial if one is due and the player has seen the rate prompt. `des` names the moment.
    void ShowInterAD(const std::string& des);

    /// The interstitials' pacing, which runs in every game state.
    void OnUpdate();
    void ResetShowInter();

private:
    struct RewardRequest {
        BonusType bonusType;
        std::function<void()> doneCallBack;
    };

    void OnRewardPlayer();
    Routine DeliverReward(RewardRequest request);
    void LogBonusEvent(BonusType bonusType) const;
    void OnCheckLogEvent();

    std::optional<RewardRequest> request_;
    std::optional<LineItem> interLineItem_;
    std::optional<LineItem> rewardLineItem_;
    float curInterTime_ = 0.0f;
    bool isShowInter_ = false;
    bool isInit_ = false; ///< The ad service has started and the day's labels are not logged yet.
};

} // namespace lapfield
