// The ad mediation service: it loads and shows interstitials and rewarded videos, and reports what became of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lapfield {

enum class AdFormat { Interstitial, RewardedVideo };
enum class AdNetwork { House, TouTiao, GDT };

/// Describes a loaded ad.
struct LineItem {
    AdNetwork network = AdNetwork::House;
    float ecpm = 0.0f;
    std::string adUnitId;
};

/// The last four are reported by rewarded videos only.
enum class AdEvent {
    Loaded,
    FailedToLoad,
    Shown,
    Clicked,
    Closed,
    VideoStarted,
    VideoCompleted,
    Rewarded,
    RewardFailed,
};

/// May run on any thread. `error` is empty except with FailedToLoad.
using AdListener = std::function<void(AdEvent event, const std::string& error)>;

/// One ad unit, loaded again after every showing. Its listener is not called once it is destroyed.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual std::optional<LineItem> ReadyLineItem() const = 0;

    /// When it cannot be shown, a rewarded video reports RewardFailed and an interstitial reports Closed.
    virtual void Show() = 0;
};

struct AdSdkOptions {
    std::string appId;
    std::string channel;
    bool hasConsent = false;
    bool logging = false;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    /// Ads may be created before this, but not loaded.
    virtual void Start(const AdSdkOptions& options) = 0;
    [[nodiscard]] virtual std::unique_ptr<Ad> Create(AdFormat format, std::string unitId, AdListener listener) = 0;
};

} // namespace lapfield
