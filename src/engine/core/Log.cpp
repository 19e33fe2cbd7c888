#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>

namespace lapfield::Log {
namespace {

constexpr std::size_t RECENT_LINES = 300;

struct State {
    State() { logger.set_pattern("%T.%e %^%l%$: %v"); }

    std::mutex mutex;
    spdlog::logger logger{"lapfield", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::deque<Line> recent;
    std::vector<const std::function<void(const Line&)>*> listeners;
};

State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Error)
        return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

void Write(Level level, std::string text) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(text));
    if (state.recent.size() == RECENT_LINES)
        state.recent.pop_front();
    state.recent.push_back({level, std::move(text)});
    for (const auto* hear : state.listeners)
        (*hear)(state.recent.back());
}

std::vector<Line> Recent() {
    const std::scoped_lock lock(Shared().mutex);
    return {Shared().recent.begin(), Shared().recent.end()};
}

void SetPrintLevel(Level level) {
    Shared().logger.set_level(ToSpdlog(level));
}

Listener::Listener(std::function<void(const Line&)> hear) : hear_(std::move(hear)) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().listeners.push_back(&hear_);
}

Listener::~Listener() {
    const std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().listeners, &hear_);
}

} // namespace lapfield::Log
