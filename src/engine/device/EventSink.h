// The analytics and attribution services.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lapfield {

enum class EventService { Analytics, Attribution, Engine };

using EventParams = std::vector<std::pair<std::string, std::string>>;

struct ReportedEvent {
    EventService to;
    std::string name;
    std::optional<std::string> label{};
    std::optional<EventParams> params{};

    bool operator==(const ReportedEvent&) const = default;
};

class EventSink {
public:
    virtual ~EventSink() = default;

    /// Signs in to a service. `account` is the channel or the app id; the key is a secret and is never written out.
    virtual void Start(EventService service, const std::string& key, const std::string& account) = 0;
    virtual void Report(const ReportedEvent& event) = 0;
};

} // namespace lapfield
