/*
 * Serves ads from a stock that is either there or not, and turns the signals of a HouseAdCard into
 * the events of an ad SDK. Load marks the ad as ready, and Show uses that up and plays the card. A
 * rewarded ad watched to its end reports Shown, VideoStarted, VideoCompleted, Rewarded and Closed;
 * one closed early goes from VideoStarted to Closed.
 */
#include "platform/HouseAds.h"

#include "platform/HouseAdCard.h"
#include "platform/Threads.h"

#include <thread>

namespace lapfield {
namespace {

constexpr float REWARDED_SECONDS = 5.0f;
constexpr float INTERSTITIAL_SECONDS = 3.0f;

class HouseAd : public Ad, public Tracked {
public:
    HouseAd(AdFormat format, std::string unitId, AdListener listener, bool hasStock)
        : unitId_(std::move(unitId)), listener_(std::move(listener)), isRewarded_(format == AdFormat::RewardedVideo),
          hasStock_(hasStock) {}

    void Load() override {
        isLoaded_ = hasStock_;
        if (isLoaded_)
            Report(AdEvent::Loaded);
        else
            Report(AdEvent::FailedToLoad, "no ad in stock");
    }

    [[nodiscard]] bool IsReady() const override { return isLoaded_; }

    [[nodiscard]] std::optional<LineItem> ReadyLineItem() const override {
        if (!isLoaded_)
            return std::nullopt;
        return LineItem{.network = AdNetwork::House, .ecpm = 0.0f, .adUnitId = unitId_};
    }

    void Show() override {
        // The exchange spends the ad even if no card opens, so a second Show needs another Load.
        HouseAdCard* card = std::exchange(isLoaded_, false) ? HouseAdCard::Open() : nullptr;
        if (!card) {
            Report(isRewarded_ ? AdEvent::RewardFailed : AdEvent::Closed);
            return;
        }
        Report(AdEvent::Shown);
        // Connected before Play starts the countdown that leads to these signals.
        card->onClosed.Connect(*this, [this] { Report(AdEvent::Closed); });
        if (isRewarded_) {
            Report(AdEvent::VideoStarted);
            card->onWatched.Connect(*this, [this] {
                Report(AdEvent::VideoCompleted);
                Report(AdEvent::Rewarded);
            });
        }
        card->Play(isRewarded_ ? REWARDED_SECONDS : INTERSTITIAL_SECONDS, isRewarded_);
    }

private:
    // The join holds the caller until the listener returns, which is why the thread may borrow
    // `this` and `error`. A listener must therefore not wait for the thread that called.
    void Report(AdEvent event, const std::string& error = "") const {
        StartThread("ads", [this, event, &error] { listener_(event, error); }).join();
    }

    std::string unitId_;
    AdListener listener_;
    bool isRewarded_;
    bool hasStock_;
    bool isLoaded_ = false;
};

} // namespace

std::unique_ptr<Ad> HouseAds::Create(AdFormat format, std::string unitId, AdListener listener) {
    return std::make_unique<HouseAd>(format, std::move(unitId), std::move(listener), hasStock_);
}

} // namespace lapfield
