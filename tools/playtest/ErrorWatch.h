// Gives a tool its exit code: it has failed if anything logged an error.
#pragma once

#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>

namespace lapfield {

class ErrorWatch {
public:
    [[nodiscard]] int ExitCode() const { return failed_ ? EXIT_FAILURE : EXIT_SUCCESS; }

private:
    std::atomic<bool> failed_ = false;
    Log::Listener listener_{[this](const Log::Line& line) { failed_ = failed_ || line.level == Log::Level::Error; }};
};

} // namespace lapfield
