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
    Log_Event(eventName, obj && param ? EventParams{{*param, *obj}} : EventParams{{"", ""}});
}

void AttributionMgr::Log_Event(const std::string& eventName, const EventParams& value) {
    Engine::Get().GetDevice().events.Report({.to = EventService::Attribution, .name = eventName, .params = value});
}

} // namespace lapfield
