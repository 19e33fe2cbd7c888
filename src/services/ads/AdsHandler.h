// Talks to the ad service: keeps one ad of each kind loaded and brings its callbacks to the frame thread.
#pragma once

#include "engine/device/AdSdk.h"
#include "framework/core/SingletonComponent.h"
#include "services/ads/WaitRequest.h"

#include <array>

namespace lapfield {

enum class RequestType { Inter, Reward };

class AdsHandler : public SingletonComponent<AdsHandler> {
public:
    void Init();

    /// Each waits for its kind's pacing, and does nothing while an earlier request is still waiting.
    void LoadInterAD() { RequestLoad(RequestType::Inter); }
    void LoadRewardAD() { RequestLoad(RequestType::Reward); }

    [[nodiscard]] bool IsAdReady(RequestType type) const;
    void Show(RequestType type);

    Signal<> OnADInitEvent;
    Signal<> OnHandleOnAdClosed; ///< Of the interstitial.
    Signal<const std::optional<LineItem>&> OnHandleOnAdLoaded;
    Signal<const std::optional<LineItem>&> OnHandleOnRVAdLoaded;

protected:
    void OnFrame() override;

private:
    struct Slot {
        std::unique_ptr<Ad> ad; ///< Null before Init and after quitting.
        WaitRequest wait;
        RoutineHandle loading;
    };

    using EventHandler = void (AdsHandler::*)(AdEvent, const std::string&);

    [[nodiscard]] Slot& SlotOf(RequestType type) { return slots_[static_cast<std::size_t>(type)]; }
    [[nodiscard]] AdListener OnFrameThread(EventHandler handler);
    void OnInterEvent(AdEvent event, const std::string& error);
    void OnRewardEvent(AdEvent event, const std::string& error);
    void OnAppEvent(AppEvent event);

    void RequestLoad(RequestType type);
    Routine LoadWhenDue(RequestType type);
    void RetryAfterFailure(RequestType type);
    void AddRequestFailTime(RequestType type) { SlotOf(type).wait.AddFailTime(); }
    /// Holds back the other kind, so that the two never load in the same frame.
    void AddRequestDelayTime(RequestType type);

    std::array<Slot, 2> slots_;
    bool isInitSuccess_ = false;
};

} // namespace lapfield
