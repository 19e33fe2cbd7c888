// Reports the game's events: Log_Analytics_Event to the analytics service, Log_Event to the attribution service.
#pragma once

#include "engine/device/EventSink.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class GameAnalytics : public Singleton<GameAnalytics> {
public:
    using Text = std::optional<std::string>;

    void Init();

    void Log_Analytics_Event(const std::string& eventName, const Text& lable = {});
    void Log_Analytics_Event(const std::string& eventName, const std::string& value, const std::string& param);
    void Log_Analytics_Event(const std::string& eventName, const EventParams& value);

    void Log_Event(const std::string& eventName);
    void Log_Event(const std::string& eventName, const Text& value, const Text& param);
    void Log_Event(const std::string& eventName, const EventParams& value);

    /// To analytics, then to attribution, which knows no labels and gets the map {label: label}.
    void LogLabelToBoth(const std::string& eventName, const Text& label);

    /// To attribution, then to analytics.
    void LogToBoth(const std::string& eventName, const EventParams& params);
};

} // namespace lapfield
