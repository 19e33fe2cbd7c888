// A device that lives in memory and remembers what was asked of it.
#pragma once

#include "engine/device/Device.h"
#include "engine/device/SimulatedClock.h"
#include "playtest/Recorder.h"
#include "support/FakeAds.h"

namespace lapfield {

// Plays most of the device's roles itself, so a test sets up and reads everything in one place. It
// outlives the engines started on it, so saved values survive a restart.
struct FakeDevice : SaveFile, Http, EventSink, Recorder {
    static constexpr std::int64_t START_TIME = 1'750'075'200; // 2025-06-16 12:00 UTC

    [[nodiscard]] Device AsDevice() { return {clock, *this, *this, *this, *this, *this, ads}; }

    StoredValues Load() override { return saved; }
    void Commit(SaveChanges changes) override {
        // Deleting comes before writing, so values in the same commit survive: {a: 1} with a
        // delete and {b: 2} becomes {b: 2}.
        if (changes.deleteAllFirst)
            saved.clear();
        for (auto& [key, value] : changes.values)
            saved[key] = std::move(value);
    }
    void Flush() override {}

    std::unique_ptr<HttpRequest> Get(const std::string& url) override {
        struct Request : HttpRequest {
            explicit Request(FakeDevice& owner) : device(owner) {}
            // Reads the shared reply at each poll, so a test can set it after the request was
            // made.
            std::optional<HttpReply> Poll() override { return device.reply; }
            FakeDevice& device;
        };
        requestedUrls.push_back(url);
        return std::make_unique<Request>(*this);
    }

    void Start(EventService, const std::string&, const std::string&) override {}
    void Report(const ReportedEvent& event) override { events.push_back(event); }

    SimulatedClock clock{START_TIME};
    FakeAds ads;
    StoredValues saved;
    std::optional<HttpReply> reply; ///< What every request completes with; none keeps them waiting.
    std::vector<std::string> requestedUrls;
    std::vector<ReportedEvent> events;
};

} // namespace lapfield
