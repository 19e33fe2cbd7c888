/*
 * Sends events to two services by different routes: analytics events go straight to the device's
 * event sink, attribution events through AttributionMgr. The overloads build the label or map that
 * each route takes, and the two "Both" methods call one of each. Init starts analytics only;
 * AttributionMgr has an Init of its own.
 */
#include "framework/analytics/GameAnalytics.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/analytics/AttributionMgr.h"
#include "framework/core/AppSettings.h"

namespace lapfield {
namespace {

constexpr const char* CHANNEL = "Android";

EventSink& Events() {
    return Engine::Get().GetDevice().events;
}

} // namespace

void GameAnalytics::Init() {
    Events().Start(EventService::Analytics, AppSettings::Instance().analyticsKey, CHANNEL);
    // Goes to the engine's own service, not to the analytics service just started. The empty
    // braces are the label.
    Events().Report({EventService::Engine, "user_signup", {}, EventParams{{"authorization_network", "None"}}});
}

void GameAnalytics::Log_Analytics_Event(const std::string& eventName, const Text& lable) {
    Events().Report({.to = EventService::Analytics, .name = eventName, .label = lable});
}

void GameAnalytics::Log_Analytics_Event(const std::string& eventName, const std::string& value,
                                        const std::string& param) {
    // Value and name swap places here: value "3" with param "world" becomes {"world": "3"}.
    Log_Analytics_Event(eventName, EventParams{{param, value}});
}

void GameAnalytics::Log_Analytics_Event(const std::string& eventName, const EventParams& value) {
    Events().Report({.to = EventService::Analytics, .name = eventName, .params = value});
}

void GameAnalytics::Log_Event(const std::string& eventName) {
    // With neither a value nor a name, AttributionMgr falls back to its default map.
    Log_Event(eventName, std::nullopt, std::nullopt);
}

void GameAnalytics::Log_Event(const std::string& eventName, const Text& value, const Text& param) {
    AttributionMgr::Instance().Log_Event(eventName, value, param);
}

void GameAnalytics::Log_Event(const std::string& eventName, const EventParams& value) {
    AttributionMgr::Instance().Log_Event(eventName, value);
}

void GameAnalytics::LogLabelToBoth(const std::string& eventName, const Text& label) {
    Log_Analytics_Event(eventName, label);
    // A missing label leaves both halves out, so the event is still sent.
    Log_Event(eventName, label, label);
}

void GameAnalytics::LogToBoth(const std::string& eventName, const EventParams& params) {
    Log_Event(eventName, params);
    Log_Analytics_Event(eventName, params);
}

} // namespace lapfield
