#include "playtest/PacedHttp.h"

#include "engine/core/Time.h"

#include <thread>

namespace lapfield {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

/// Seconds of game time. By then the game has stopped waiting, and a silent server need not hold up the script.
constexpr double PACED_UNTIL = 7.0;

class PacedRequest : public HttpRequest {
public:
    explicit PacedRequest(std::unique_ptr<HttpRequest> request) : request_(std::move(request)) {}

    std::optional<HttpReply> Poll() override {
        const std::chrono::seconds played((Time::Frame() - startFrame_) / Time::STEPS_PER_SECOND);
        auto reply = request_->Poll();
        while (!reply && Time::Now() < PACED_UNTIL && RealTime::now() < start_ + played + 1s) {
            std::this_thread::sleep_for(200us);
            reply = request_->Poll();
        }
        return reply;
    }

private:
    std::unique_ptr<HttpRequest> request_;
    std::int64_t startFrame_ = Time::Frame();
    RealTime::time_point start_ = RealTime::now();
};

} // namespace

std::unique_ptr<HttpRequest> PacedHttp::Get(const std::string& url) {
    return std::make_unique<PacedRequest>(http_.Get(url));
}

} // namespace lapfield
