// Collects what is logged during a test, and fails the test for any error that it did not take.
#pragma once

#include "engine/core/Log.h"

#include <mutex>

namespace lapfield {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// How many lines of any level have contained the text.
    [[nodiscard]] int Count(std::string_view text);

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    Log::Listener listener_;
};

} // namespace lapfield
