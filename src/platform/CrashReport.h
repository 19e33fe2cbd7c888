// A report of how the game died: on a fatal signal or std::terminate, "crash-<unix time>.txt" in the data folder gets
// the signal, a backtrace and the last lines of the log, and the process then dies as it would have.
#pragma once

#include <string>

namespace lapfield {

/// Reports kept in the folder; older ones are deleted at the next start.
inline constexpr int KEPT_CRASH_REPORTS = 5;

/// From here on, a crash writes its report into `folder`. Once per process; it owns the fatal signals' handlers.
void InstallCrashReport(const std::string& folder);

/// At a start: logs a warning naming the newest report if no start has named it yet, and deletes all but the newest
/// KEPT_CRASH_REPORTS.
void NoteCrashReports(const std::string& folder);

} // namespace lapfield
