#include "platform/CrashReport.h"

#include "playtest/TempFolder.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace lapfield {
namespace {

using testing::HasSubstr;

std::vector<std::string> FilesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(CrashReportTest, AStartNamesTheNewestReportOnceAndKeepsTheFiveNewest) {
    LogWatch log;
    TempFolder data;
    for (const char* name : {"crash-900.txt", "crash-1000.txt", "crash-1100.txt", "crash-1200.txt", "crash-1300.txt",
                             "crash-1400.txt", "crash-2000.txt", "crash-notes.txt"})
        data.Write(name, "Lapfield stopped on SIGSEGV (an invalid memory access).\n");

    NoteCrashReports(data.Path());
    NoteCrashReports(data.Path());
    EXPECT_EQ(log.Count("the report is " + data.Path() + "/crash-2000.txt"), 1);
    EXPECT_EQ(log.Count("crash-"), 1);
    EXPECT_THAT(FilesIn(data), testing::ElementsAre("crash-1100.txt", "crash-1200.txt", "crash-1300.txt",
                                                    "crash-1400.txt", "crash-2000.txt", "crash-notes.txt"));
}

TEST(CrashReportTest, TerminateWritesTheExceptionABacktraceAndTheLogBeforeTheProcessAborts) {
    TempFolder data;
    const auto crash = [&data] {
        InstallCrashReport(data.Path());
        Log::Info("The cars are on their lap");
        try {
            throw std::runtime_error("the lap never ends");
        } catch (...) {
            std::terminate();
        }
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "stopped on SIGABRT.*The report is .*/crash-[0-9]+\\.txt");

    const std::vector<std::string> files = FilesIn(data);
    ASSERT_EQ(files.size(), 1u);
    const std::string report = data.Read(files.front());
    EXPECT_THAT(report, HasSubstr("std::terminate was called: an uncaught exception: the lap never ends"));
    EXPECT_THAT(report, testing::ContainsRegex("Backtrace:\n.*lapfield_tests"));
    EXPECT_THAT(report, testing::ContainsRegex("The last lines of the log:\n.*info: The cars are on their lap\n"));
}

} // namespace
} // namespace lapfield
