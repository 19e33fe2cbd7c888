// Stands in for the analytics services: events become lines of JSON in the data folder and never leave the machine.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/EventSink.h"

#include <cstdint>

namespace lapfield {

class EventFile : public EventSink {
public:
    /// A file that would grow beyond this is renamed to "events.jsonl.1", in place of the one before.
    static constexpr std::uintmax_t MAX_BYTES = 1'000'000;

    explicit EventFile(const std::string& folder) : path_(folder + "/events.jsonl") {}

    void Start(EventService service, const std::string& key, const std::string& account) override;
    void Report(const ReportedEvent& event) override;

private:
    std::string path_;
    Log::Latch unwritable_; ///< Logs a file that cannot be written once, until a line is written again.
};

} // namespace lapfield
