/*
 * Carries a reward from request to payout and decides when an interstitial is due. ShowReward
 * stores the request and shows the video; the RewardPlayer message from AdsHandler then takes that
 * request, and DeliverReward pays it out after a short delay. Interstitials depend on a timer that
 * OnUpdate advances and ResetShowInter restarts, also after a rewarded video. The line items
 * remembered from the load signals supply the network and revenue details for the logs. Init must
 * run first, as it connects the signals and messages.
 */
#include "services/ads/Admanager.h"

#include "engine/core/Time.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"
#include "framework/time/TimeMgr.h"
#include "services/ads/AdsHandler.h"
#include "services/host/RateMgr.h"

namespace lapfield {
namespace {

constexpr float REWARD_DELAY = 0.1f; // Seconds.

constexpr const char* REWARD_IPU_EVENT = "IPU_RewardVideo";
constexpr const char* INTER_IPU_EVENT = "IPU_Interstitial";

// Appends the login day to the prefix: on day 3, "IPU" becomes "IPU3".
std::string DayLabel(std::string_view prefix) {
    return fmt::format("{}{}", prefix, TimeMgr::Instance().LogInDay());
}

// Stays empty when no line item is known, so the label is passed on as absent rather than as an
// invented network name.
std::optional<std::string> NetworkLabel(const std::optional<LineItem>& lineItem) {
    if (!lineItem)
        return std::nullopt;
    return std::string(EnumName(lineItem->network));
}

// Networks other than the two named here share the code "10".
const char* SdkName(AdNetwork network) {
    switch (network) {
    case AdNetwork::TouTiao:
        return "19";
    case AdNetwork::GDT:
        return "20";
    default:
        return "10";
    }
}

// Without a line item there is no price or ad unit to report, so nothing is logged. The same text
// fills both item_id and description.
void LogRevenue(const std::optional<LineItem>& lineItem, AdFormat format, const std::string& des) {
    if (!lineItem)
        return;
    const EventParams params{{"item_id", des},
                             {"description", des},
                             {"type", format == AdFormat::Interstitial ? "1" : "2"},
                             {"ecpm", fmt::format("{}", lineItem->ecpm)},
                             {"sdk_name", SdkName(lineItem->network)},
                             {"pid", lineItem->adUnitId}};
    GameAnalytics::Instance().LogToBoth("w_ad_imp", params);
}

} // namespace

void Admanager::Init() {
    AdsHandler& handler = AdsHandler::Instance();
    // Connected before handler.Init(), which emits this signal before it returns; connecting later
    // would leave isInit_ false and the day's labels unlogged.
    handler.OnADInitEvent.Connect(*this, [this] { isInit_ = true; });
    // The interval restarts when the interstitial closes, so the time it spent on screen does not
    // count towards the next one.
    handler.OnHandleOnAdClosed.Connect(*this, [this] { ResetShowInter(); });
    handler.OnHandleOnAdLoaded.Connect(*this, [this](const auto& lineItem) { interLineItem_ = lineItem; });
    handler.OnHandleOnRVAdLoaded.Connect(*this, [this](const auto& lineItem) { rewardLineItem_ = lineItem; });
    handler.Init();
    Send::RegisterMsg<SendType::RewardPlayer>({this, &Admanager::OnRewardPlayer});
    Send::RegisterMsg<SendType::CheckLogEvent>({this, &Admanager::OnCheckLogEvent});
}

bool Admanager::IsRewardADReady() const {
    return AdsHandler::Instance().IsAdReady(RequestType::Reward);
}

void Admanager::ShowReward(BonusType bonusType, std::function<void()> doneCallBack) {
    // Stored before the video is shown, because the reward report carries no details and
    // OnRewardPlayer relies on finding them here.
    request_ = RewardRequest{bonusType, std::move(doneCallBack)};
    Log::Info("ShowReward");
    Send::SendMsg<SendType::CheckADReady>();
    AdsHandler::Instance().Show(RequestType::Reward);
}

void Admanager::ShowInterAD(const std::string& des) {
    // A rate count of zero means the prompt has not been opened yet, which blocks interstitials
    // however long the timer has run.
    if (RateMgr::Instance().RateCount() <= 0 || !isShowInter_)
        return;
    AdsHandler& handler = AdsHandler::Instance();
    // A missing ad does not use up the turn: isShowInter_ stays true, so the next call may show
    // the one requested here.
    if (!handler.IsAdReady(RequestType::Inter)) {
        handler.LoadInterAD();
        return;
    }
    handler.Show(RequestType::Inter);
    GameAnalytics::Instance().LogLabelToBoth(INTER_IPU_EVENT, DayLabel("IPU"));
    GameAnalytics::Instance().LogLabelToBoth("Impression_inter", NetworkLabel(interLineItem_));
    ResetShowInter();
    LogRevenue(interLineItem_, AdFormat::Interstitial, des);
}

// Time is counted only while no interstitial is due. With interstitials_time at 60, the flag turns
// true after 60 seconds and stays so until ResetShowInter, however late the next call to
// ShowInterAD comes.
void Admanager::OnUpdate() {
    if (isShowInter_)
        return;
    curInterTime_ += Time::DELTA;
    if (curInterTime_ >= static_cast<float>(JsonMgr::Instance().CurJsonInfo().interstitials_time)) {
        isShowInter_ = true;
        curInterTime_ = 0.0f;
    }
}

void Admanager::ResetShowInter() {
    isShowInter_ = false;
    curInterTime_ = 0.0f;
}

/// The request is taken at once: a second report finds none, and a request made during the delay cannot take its place.
void Admanager::OnRewardPlayer() {
    if (std::optional<RewardRequest> request = std::exchange(request_, std::nullopt))
        CoDelegator::Coroutine(DeliverReward(std::move(*request)));
}

// Takes the request by value so that it lives in the routine across the delay, after
// OnRewardPlayer has returned. The callback runs before the logging and before RewardADClose, so
// listeners to that message find the reward already given.
Routine Admanager::DeliverReward(RewardRequest request) {
    co_await Seconds{REWARD_DELAY};
    if (request.doneCallBack)
        request.doneCallBack();
    LogBonusEvent(request.bonusType);
    Send::SendMsg<SendType::RewardADClose>();
    ResetShowInter();
}

void Admanager::LogBonusEvent(BonusType bonusType) const {
    GameAnalytics::Instance().LogLabelToBoth(REWARD_IPU_EVENT, DayLabel("IPU"));
    GameAnalytics::Instance().LogLabelToBoth("Impression_Video", NetworkLabel(rewardLineItem_));
    // A Spin reward logs "ad_reward_spin_success" for its own kind and "ad_reward_success" for the
    // total over all kinds.
    const std::array<std::string, 2> successEvents{GetBonusDes("ad_reward_", bonusType, "success"),
                                                   "ad_reward_success"};
    for (const std::string& event : successEvents)
        GameAnalytics::Instance().Log_Event(event);
    for (const std::string& event : successEvents)
        GameAnalytics::Instance().Log_Analytics_Event(event);
    // Revenue is described by the enumerator's name, not by the label that GetBonusDes puts into
    // the event names.
    LogRevenue(rewardLineItem_, AdFormat::RewardedVideo, std::string(EnumName(bonusType)));
}

void Admanager::OnCheckLogEvent() {
    // Clearing the flag while testing it makes the labels go out once per start of the ad service;
    // a message that arrives before the start logs nothing.
    if (!std::exchange(isInit_, false))
        return;
    const std::string label = DayLabel("INIT");
    for (const char* event : {REWARD_IPU_EVENT, INTER_IPU_EVENT})
        GameAnalytics::Instance().Log_Analytics_Event(event, label);
    for (const char* event : {REWARD_IPU_EVENT, INTER_IPU_EVENT})
        GameAnalytics::Instance().Log_Event(event, label, label);
}

} // namespace lapfield
