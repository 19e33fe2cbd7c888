// The game's wrapper of the attribution service. The game reaches it through GameAnalytics.
#pragma once

#include "engine/device/EventSink.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class AttributionMgr : public Singleton<AttributionMgr> {
public:
    void Init();

    /// With the map {param: obj}, or {"": ""} when either is missing.
    void Log_Event(const std::string& eventName, const std::optional<std::string>& obj,
                   const std::optional<std::string>& param);
    void Log_Event(const std::string& eventName, const EventParams& value);

private:
    /// A missing map goes out as {"": ""}.
    static void TrackEvent(const std::string& eventName, const std::optional<EventParams>& eventParam);
};

} // namespace lapfield
