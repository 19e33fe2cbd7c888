// An ad service that does nothing by itself: a test makes its two ads ready and reports their events.
#pragma once

#include "engine/device/AdSdk.h"

namespace lapfield {

struct FakeAdUnit {
    void Report(AdEvent event, const std::string& error = "") const { listener(event, error); }

    void FinishLoading() {
        isReady = true;
        Report(AdEvent::Loaded);
    }

    AdListener listener; ///< Empty while the game holds no ad of this unit.
    std::optional<LineItem> lineItem;
    bool isReady = false;
    int loadCount = 0;
    int showCount = 0;
};

struct FakeAds : AdSdk {
    class FakeAd : public Ad {
    public:
        explicit FakeAd(FakeAdUnit& unit) : unit_(unit) {}
        ~FakeAd() override { unit_ = {}; }

        void Load() override { ++unit_.loadCount; }
        [[nodiscard]] bool IsReady() const override { return unit_.isReady; }
        [[nodiscard]] std::optional<LineItem> ReadyLineItem() const override { return unit_.lineItem; }
        void Show() override {
            unit_.isReady = false;
            ++unit_.showCount;
        }

    private:
        FakeAdUnit& unit_;
    };

    void Start(const AdSdkOptions&) override {}

    std::unique_ptr<Ad> Create(AdFormat format, std::string, AdListener listener) override {
        FakeAdUnit& unit = format == AdFormat::Interstitial ? interstitial : rewarded;
        unit.listener = std::move(listener);
        return std::make_unique<FakeAd>(unit);
    }

    FakeAdUnit interstitial;
    FakeAdUnit rewarded;
};

} // namespace lapfield
