// A report of how the game died: on a fatal signal or std::terminate, "crash-<unix time>.txt" in the data folder gets
// the signal, the thread, the fault, the game's version and build, a backtrace and the last lines of the log, and the
// process then dies as it would have. Whichever threads fault at once, the first one writes the one report.
#pragma once

#include <csignal>
#include <memory>
#include <string>

namespace lapfield {

/// Reports kept in the folder; older ones are deleted at the next start.
inline constexpr int KEPT_CRASH_REPORTS = 5;

/// From here on, a crash writes its report into `folder`. Once per process; it owns the fatal signals' handlers.
void InstallCrashReport(const std::string& folder);

/// Names the calling thread and, while it lives, gives it a signal stack of its own, so that a crash there, running out
/// of stack included, leaves a report naming it. Every thread that the game starts makes one first (see StartThread).
class ReportedThread {
public:
    explicit ReportedThread(const std::string& name);
    ~ReportedThread();
    ReportedThread(const ReportedThread&) = delete;
    ReportedThread& operator=(const ReportedThread&) = delete;

private:
    std::unique_ptr<char[]> stack_;
    stack_t previous_{}; ///< Put back at the end, for whoever gave the thread its stack before.
};

/// At a start: logs a warning naming the newest report if no start has named it yet, and deletes all but the newest
/// KEPT_CRASH_REPORTS.
void NoteCrashReports(const std::string& folder);

} // namespace lapfield
