/*
 * Starts the configuration, attribution, analytics and ad services in turn, then drives the
 * interstitial timer on every frame. It also opens the rating and privacy pages, whose addresses
 * come from the settings and pass through OpenPage, which refuses unexpected schemes.
 */
#include "services/host/MorvixManager.h"

#include "engine/device/Device.h"
#include "framework/analytics/AttributionMgr.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/core/AppSettings.h"
#include "framework/remote/JsonMgr.h"
#include "services/ads/Admanager.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr std::array<std::string_view, 4> PAGE_SCHEMES{"http://", "https://", "market://", "itms-apps://"};

/// The system would hand any other scheme to whichever program has claimed it.
bool IsPageAddress(std::string_view url) {
    return std::ranges::any_of(PAGE_SCHEMES, [url](std::string_view scheme) {
        return url.size() > scheme.size() && EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
    });
}

void OpenPage(const std::string& url) {
    if (IsPageAddress(url))
        Engine::Get().GetDevice().system.OpenUrl(url);
    else
        Log::Error("\"{}\" is not opened: it is no http, https or store address", Log::Cut(url));
}

} // namespace

void MorvixManager::OpenRate() const {
    if (!Engine::Get().GetDevice().system.ShowRatingDialog())
        OpenRateUrl();
}

void MorvixManager::OpenRateUrl() const {
    OpenPage(AppSettings::Instance().rateUrl);
}

void MorvixManager::OpenPrivacyUrl() const {
    OpenPage(AppSettings::Instance().privacyUrl);
}

void MorvixManager::OnStarted() {
    // Keeps the object through scene changes; without it the frame calls that advance the ad timer
    // would end with the first scene.
    Engine::Get().GetScene().KeepAcrossLoads(Owner());
    JsonMgr::Instance().Init();
    AttributionMgr::Instance().Init();
    GameAnalytics::Instance().Init();
    Admanager::Instance().Init();
    Engine::Get().onAppEvent.Connect(*this, [](AppEvent event) {
        // Leaving the game restarts the interval, so a player who comes back is not met by an
        // interstitial that was already due.
        if (event == AppEvent::FocusLost)
            Admanager::Instance().ResetShowInter();
    });
}

void MorvixManager::OnFrame() {
    Admanager::Instance().OnUpdate();
}

} // namespace lapfield
