// The local ad service: every ad is the game's own full-screen card, the template ui/HouseAd.
#pragma once

#include "engine/device/AdSdk.h"

namespace lapfield {

/// Its listeners run on a thread of its own. The frame thread waits for each call, so the step in which the game hears
/// of an event does not depend on the scheduler.
class HouseAds : public AdSdk {
public:
    /// Without stock, every load fails.
    explicit HouseAds(bool hasStock = true) : hasStock_(hasStock) {}

    void Start(const AdSdkOptions& /*options*/) override {}
    [[nodiscard]] std::unique_ptr<Ad> Create(AdFormat format, std::string unitId, AdListener listener) override;

private:
    bool hasStock_;
};

} // namespace lapfield
