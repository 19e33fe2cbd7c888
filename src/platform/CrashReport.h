// A report of how the game died: on a fatal signal or std::terminate, "crash-<unix time>.txt" in the data folder gets
// the signal, the thread, the fault, the registers, the game's version and build, the last lines of the log and a
// backtrace, and the process then dies as it would have. Whichever threads fault at once, the first one writes the one
// report, and within a time limit, after which the process dies all the same.
#pragma once

#include <csignal>
#include <memory>
#include <string>

namespace lapfield {

/// Reports kept in the folder; older ones are deleted at the next start.
inline constexpr int KEPT_CRASH_REPORTS = 5;

/// Seconds that writing a report may take.
inline constexpr unsigned CRASH_REPORT_SECONDS = 10;

/// From here on, a crash writes its report into `folder`, never over an earlier one, and ends the process within
/// `limit` seconds. Once per process; it owns the fatal signals' handlers, and SIGALRM's once a crash has begun.
void InstallCrashReport(const std::string& folder, unsigned limit = CRASH_REPORT_SECONDS);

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
/// KEPT_CRASH_REPORTS. What only looks like a report, by its name or
/// as a link or a folder, is named in a warning and kept.
void NoteCrashReports(const std::string& folder);

} // namespace lapfield
