/*
 * Gathers log lines through a listener, under a lock because lines may come from several threads.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace lapfield {

LogWatch::LogWatch()
    : listener_([this](const Log::Line& line) {
          const std::scoped_lock lock(mutex_);
          lines_.push_back(line.text);
          if (line.level == Log::Level::Error)
              errors_.push_back(line.text);
      }) {
    Log::SetPrintLevel(Log::Level::Warning);
}

LogWatch::~LogWatch() {
    // Taking an error is how a test declares it expected; the rest fail the test here.
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogWatch::TakeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

int LogWatch::Count(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    // Counts lines, not occurrences, over the whole life of the watch; TakeErrors does not reduce
    // it.
    return static_cast<int>(std::ranges::count_if(
        lines_, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace lapfield
