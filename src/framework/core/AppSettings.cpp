#include "framework/core/AppSettings.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/templates/Fields.h"

#include <cctype>
#include <filesystem>

namespace lapfield {
namespace {

constexpr std::string_view SETTINGS_FILE = "settings.yaml";
constexpr std::string_view FILE_SCHEME = "file:";
constexpr std::string_view STORE_ID_PLACE = "{storeId}";

std::string FileUrl(const std::string& path) {
    std::error_code ignored;
    std::string url = "file://";
    for (const char letter : std::filesystem::absolute(path, ignored).generic_string()) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = byte < 0x80 && (std::isalnum(byte) || std::string_view("/._-").find(letter) != url.npos);
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return url;
}

/// A relative file: address names an asset, wherever the game is installed.
std::string Resolved(const std::string& url) {
    if (!url.starts_with(FILE_SCHEME) || url[FILE_SCHEME.size()] == '/')
        return url;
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
    if (const std::size_t place = rateUrl.find(STORE_ID_PLACE); place != std::string::npos)
        rateUrl.replace(place, STORE_ID_PLACE.size(), storeId);
}

} // namespace lapfield
