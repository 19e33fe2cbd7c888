// The ids, keys and addresses of the outside services, from assets/settings.yaml. The keys must never be logged.
#pragma once

#include "framework/core/Singleton.h"

#include <string>

namespace lapfield {

struct AppSettings : Singleton<AppSettings> {
    /// What cannot be read is logged and stays empty.
    AppSettings();

    std::string remoteConfigUrl;
    std::string adAppId;
    std::string rewardedUnitId;
    std::string interstitialUnitId;
    std::string analyticsKey;
    std::string attributionKey;
    std::string storeId;
    std::string rateUrl; ///< With the store id filled in.
    std::string privacyUrl;
};

} // namespace lapfield
