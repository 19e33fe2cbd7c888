/*
 * Runs a load cycle for each kind of ad, with a slot holding the ad, its wait and its load
 * routine. RequestLoad starts LoadWhenDue, which waits until the slot's time has run down, loads,
 * and then holds back the other kind. The ad service's events pass through the inbox to
 * OnInterEvent or OnRewardEvent, which emit signals or messages and request the next load after a
 * close or a failure. Init creates the ads and must come first; quitting stops the routines and
 * frees the ads.
 */
#include "services/ads/AdsHandler.h"

#include "engine/core/Inbox.h"
#include "engine/device/Device.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Send.h"

namespace lapfield {

void AdsHandler::Init() {
    Engine& engine = Engine::Get();
    engine.GetScene().KeepAcrossLoads(Owner());
    engine.onAppEvent.Connect(*this, [this](AppEvent event) { OnAppEvent(event); });

    const AppSettings& settings = AppSettings::Instance();
    AdSdk& sdk = engine.GetDevice().ads;
    SlotOf(RequestType::Inter).ad =
        sdk.Create(AdFormat::Interstitial, settings.interstitialUnitId, OnFrameThread(&AdsHandler::OnInterEvent));
    SlotOf(RequestType::Reward).ad =
        sdk.Create(AdFormat::RewardedVideo, settings.rewardedUnitId, OnFrameThread(&AdsHandler::OnRewardEvent));
    sdk.Start({.appId = settings.adAppId, .channel = "Android", .hasConsent = true, .logging = true});
    // Posted events are dropped while this is false, so it is set before the first loads are
    // requested.
    isInitSuccess_ = true;

    LoadInterAD();
    LoadRewardAD();
    Log::Info("【Ads Initialized】");
    // Emitted inside Init, so a listener has to be connected before Init is called.
    OnADInitEvent.Emit();
}

// A missing ad counts as not ready, so callers may ask before Init and after quitting.
bool AdsHandler::IsAdReady(RequestType type) const {
    const Slot& slot = slots_[static_cast<std::size_t>(type)];
    return slot.ad && slot.ad->IsReady();
}

// Checks only that the ad object exists; whether one is loaded is for the caller to ask through
// IsAdReady.
void AdsHandler::Show(RequestType type) {
    if (Ad* ad = SlotOf(type).ad.get())
        ad->Show();
}

void AdsHandler::OnFrame() {
    // Both waits run down on every frame, whether or not a load is waiting for them.
    for (Slot& slot : slots_)
        slot.wait.Update();
}

AdListener AdsHandler::OnFrameThread(EventHandler handler) {
    // The listener touches no slot itself: it posts a task holding its own copy of the error text,
    // which may not outlive the call. The task tests the handle and isInitSuccess_ when it runs,
    // so an event that arrives late finds neither a destroyed component nor a freed ad.
    return [inbox = Engine::Get().GetInbox(), self = Handle(this), handler](AdEvent event, const std::string& error) {
        inbox->Post([self, handler, event, error] {
            if (self && self->isInitSuccess_)
                (self.Get()->*handler)(event, error);
        });
    };
}

void AdsHandler::OnInterEvent(AdEvent event, const std::string& error) {
    switch (event) {
    case AdEvent::Loaded:
        Log::Info("【HandleOnAdLoaded】");
        // The ad is used without a null check because OnFrameThread drops events once quitting has
        // freed it.
        OnHandleOnAdLoaded.Emit(SlotOf(RequestType::Inter).ad->ReadyLineItem());
        break;
    case AdEvent::FailedToLoad:
        Log::Info("【HandleOnAdFailedToLoad】{}", error);
        RetryAfterFailure(RequestType::Inter);
        break;
    case AdEvent::Shown:
        Log::Info("【HandleOnAdShown】");
        break;
    case AdEvent::Clicked:
        Log::Info("【HandleOnAdClicked");
        break;
    case AdEvent::Closed:
        Log::Info("【HandleOnAdClosed】");
        OnHandleOnAdClosed.Emit();
        LoadInterAD();
        break;
    default:
        break;
    }
}

void AdsHandler::OnRewardEvent(AdEvent event, const std::string& error) {
    switch (event) {
    case AdEvent::Loaded:
        Log::Info("【HandleOnRVAdLoaded】");
        OnHandleOnRVAdLoaded.Emit(SlotOf(RequestType::Reward).ad->ReadyLineItem());
        break;
    case AdEvent::FailedToLoad:
        Log::Info("【HandleOnRVAdFailedToLoad】{}", error);
        RetryAfterFailure(RequestType::Reward);
        break;
    case AdEvent::Shown:
        Log::Info("【HandleOnRVAdShown】");
        break;
    case AdEvent::Clicked:
        Log::Info("【HandleOnRTVAdClicked");
        break;
    case AdEvent::Closed:
        Log::Info("【HandleOnRVAdClosed】");
        // Closing a rewarded video only requests the next one. The payout hangs on the Rewarded
        // event alone, so a video closed early pays nothing.
        LoadRewardAD();
        break;
    case AdEvent::VideoStarted:
        Log::Info("【HandleOnVideoStarted】");
        break;
    case AdEvent::VideoCompleted:
        Log::Info("【HandleOnVideoCompleted】");
        break;
    case AdEvent::Rewarded:
        Log::Info("【HandleOnRewarded】");
        Send::SendMsg<SendType::RewardPlayer>();
        break;
    case AdEvent::RewardFailed:
        Log::Info("【HandleOnRewardFailed】");
        RetryAfterFailure(RequestType::Reward);
        break;
    }
}

void AdsHandler::OnAppEvent(AppEvent event) {
    if (event != AppEvent::Quit)
        return;
    // Cleared first so that events still in the inbox are ignored. Each routine is stopped before
    // its ad is freed, because LoadWhenDue uses the ad as soon as its wait ends.
    isInitSuccess_ = false;
    for (Slot& slot : slots_) {
        slot.loading.Stop();
        slot.ad.reset();
    }
}

void AdsHandler::RequestLoad(RequestType type) {
    Slot& slot = SlotOf(type);
    // Allows one waiting routine per kind; a second would load the same ad twice.
    if (slot.ad && !slot.loading.IsRunning())
        slot.loading = StartRoutine(LoadWhenDue(type));
}

Routine AdsHandler::LoadWhenDue(RequestType type) {
    // The wait is read anew on each frame, so time added while the routine is waiting postpones
    // this load too.
    while (!SlotOf(type).wait.IsReadyRequest())
        co_await NextFrame{};
    SlotOf(type).ad->Load();

    AddRequestDelayTime(type);
    Log::Info("{}", type == RequestType::Inter ? "【LoadInterAD" : "【LoadRewardAD】");
}

/// The request comes first, so a failure's wait holds back the load after the next when none was running.
void AdsHandler::RetryAfterFailure(RequestType type) {
    RequestLoad(type);
    AddRequestFailTime(type);
}

void AdsHandler::AddRequestDelayTime(RequestType type) {
    // Picks the opposite slot: an interstitial load adds 0.2 seconds to the reward's wait, and the
    // reverse.
    SlotOf(type == RequestType::Inter ? RequestType::Reward : RequestType::Inter).wait.AddDelayTime();
}

} // namespace lapfield
