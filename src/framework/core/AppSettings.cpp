/*
 * Reads the service settings once, when the singleton is built, so the engine and its assets must
 * be ready by then. A missing document leaves every field empty, while a missing entry is logged
 * by name and the rest are still read.
 */
#include "framework/core/AppSettings.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Url.h"
#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

constexpr std::string_view SETTINGS_FILE = "settings.yaml";
constexpr std::string_view FILE_SCHEME = "file:";
constexpr std::string_view STORE_ID_PLACE = "{storeId}";

/// A relative file: address names an asset, wherever the game is installed.
std::string Resolved(const std::string& url) {
    // Web addresses and absolute file: addresses pass unchanged. For a bare "file:" the index
    // equals the length, where std::string gives a null character, so the test is well defined.
    if (!url.starts_with(FILE_SCHEME) || url[FILE_SCHEME.size()] == '/')
        return url;
    // "file:values.json" becomes "values.json", which is then looked up among the assets.
    const std::string file = url.substr(FILE_SCHEME.size());
    const std::optional<std::string> path = Engine::Get().GetAssets().Locate(file);
    if (!path)
        Log::Error("{} names {}, which is not among the assets", SETTINGS_FILE, file);
    return path ? FileUrl(*path) : "";
}

} // namespace

AppSettings::AppSettings() {
    const std::optional<Data> document = Engine::Get().GetAssets().ReadYaml(SETTINGS_FILE);
    if (!document || document->kind != Data::Kind::Map) {
        Log::Error("{} is missing or malformed: playing without remote values, links and service keys", SETTINGS_FILE);
        return;
    }
    Fields fields(*document);
    const auto read = [&fields](std::string_view name) {
        std::string value;
        if (!fields.Read(name, value))
            Log::Error("{} gives no {}", SETTINGS_FILE, name);
        return value;
    };
    remoteConfigUrl = Resolved(read("remoteConfigUrl"));
    adAppId = read("adAppId");
    rewardedUnitId = read("rewardedUnitId");
    interstitialUnitId = read("interstitialUnitId");
    analyticsKey = read("analyticsKey");
    attributionKey = read("attributionKey");
    storeId = read("storeId");
    privacyUrl = read("privacyUrl");
    rateUrl = read("rateUrl");
    // Needs storeId, so it comes after that is read. Only the first placeholder is replaced, and
    // an address without one is kept.
    if (const std::size_t place = rateUrl.find(STORE_ID_PLACE); place != std::string::npos)
        rateUrl.replace(place, STORE_ID_PLACE.size(), storeId);
}

} // namespace lapfield
