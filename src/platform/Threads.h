// The game's own threads: each has a name, and a crash on one of them is reported as one on the main thread is.
#pragma once

#include "platform/CrashReport.h"

#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace lapfield {

/// A thread named `name` (what a crash report and `top -H` show; at most 15 bytes are kept) that runs `body`, which
/// may take the thread's stop token.
template <class Body>
[[nodiscard]] std::jthread StartThread(std::string name, Body body) {
    return std::jthread([name = std::move(name), body = std::move(body)](const std::stop_token& stop) mutable {
        const ReportedThread reported(name);
        if constexpr (std::is_invocable_v<Body&, const std::stop_token&>)
            body(stop);
        else
            body();
    });
}

} // namespace lapfield
