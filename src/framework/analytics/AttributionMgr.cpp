/*
 * Passes the game's events to the device's event sink, addressed to the attribution service. Init
 * starts the service before it reports the first event, and both forms of Log_Event go through
 * TrackEvent, which settles what is sent when there is no map.
 */
#include "framework/analytics/AttributionMgr.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/core/AppSettings.h"

namespace lapfield {
namespace {

constexpr const char* PACKAGE_ID = "com.morvix.lapfield";

} // namespace

void AttributionMgr::Init() {
    EventSink& events = Engine::Get().GetDevice().events;
    events.Start(EventService::Attribution, AppSettings::Instance().attributionKey, PACKAGE_ID);
    events.Report({EventService::Attribution, "APP_START"});
}

void AttributionMgr::Log_Event(const std::string& eventName, const std::optional<std::string>& obj,
                               const std::optional<std::string>& param) {
    // The value comes first and its name second: obj "5" with param "level" gives {"level": "5"}.
    TrackEvent(eventName, obj && param ? std::optional(EventParams{{*param, *obj}}) : std::nullopt);
}

void AttributionMgr::Log_Event(const std::string& eventName, const EventParams& value) {
    TrackEvent(eventName, value);
}

void AttributionMgr::TrackEvent(const std::string& eventName, const std::optional<EventParams>& eventParam) {
    // Only a missing map is replaced; one that is present but has no entries goes out as it is.
    const EventParams params = eventParam.value_or(EventParams{{"", ""}});
    Engine::Get().GetDevice().events.Report({.to = EventService::Attribution, .name = eventName, .params = params});
}

} // namespace lapfield
