/*
 * Crashes child processes on purpose and checks the report that each leaves in a temporary folder.
 * EXPECT_EXIT forks a child that installs the crash report, usually logs something and then dies;
 * the parent checks the signal and the child's standard error, then reads the report from the
 * folder, which both see on disk. What a child changes in memory does not come back. The first
 * test crashes nothing: it writes the files by hand and looks at how a start names the newest and
 * thins out the rest.
 */
#include "platform/CrashReport.h"

#include "platform/Threads.h"
#include "playtest/TempFolder.h"
#include "support/LogWatch.h"
#include "support/Process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <barrier>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <regex>
#include <stdexcept>

namespace lapfield {
namespace {

using testing::HasSubstr;

// Sorted, since a folder is listed in no set order. The order is by bytes: "crash-1300-2.txt"
// comes before "crash-1300.txt", because '-' is less than '.'.
std::vector<std::string> FilesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// The one report in the folder.
std::string OnlyReport(const TempFolder& folder) {
    // A wrong count fails the test without ending it, as ASSERT_EQ cannot be used in a function
    // that returns a value.
    const std::vector<std::string> files = FilesIn(folder);
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? "" : folder.Read(files.front());
}

volatile std::uintptr_t faultAddress = 0x40; // Where nothing is mapped. Volatile, so that no compiler sees it coming.
volatile int deepest = INT_MAX;

[[gnu::noinline]] void Fault() {
    *reinterpret_cast<volatile int*>(faultAddress) = 1; // NOLINT(performance-no-int-to-ptr)
}

/// Runs out of stack long before it reaches the bottom.
[[gnu::noinline]] int Deeper(int depth) { // NOLINT(misc-no-recursion)
    std::array<volatile char, 1024> room{};
    room[0] = static_cast<char>(depth);
    // The addition after the call keeps this from being a tail call, which could be turned into a
    // loop that uses no more stack.
    return depth == deepest ? 0 : Deeper(depth + 1) + room[0];
}

std::string BuildIdOfTheTests() {
    Process readelf({"readelf", "--notes", Program("lapfield_tests")});
    EXPECT_EQ(readelf.ExitCode(), 0) << readelf.Errors();
    std::smatch found;
    const std::string notes = readelf.Output();
    EXPECT_TRUE(std::regex_search(notes, found, std::regex("Build ID: ([0-9a-f]+)"))) << notes;
    return found[1];
}

TEST(CrashReportTest, AStartNamesTheNewestReportOnceAndKeepsTheFiveNewest) {
    LogWatch log;
    TempFolder data;
    // The numbers of the first two are past what 64 bits hold, the third has none, and the last
    // two have good names but become a directory and a symbolic link. If those two counted,
    // crash-3000.txt would be named as the newest.
    const std::vector<std::string> strays{"crash-99999999999999999999.txt", "crash-1300-99999999999999999999.txt",
                                          "crash-notes.txt", "crash-2500.txt", "crash-3000.txt"};
    for (const std::string& name : {strays[0], strays[1], strays[2]})
        data.Write(name, "not a report");
    std::filesystem::create_directory(data.Path() + "/crash-2500.txt");
    const TempFolder elsewhere;
    elsewhere.Write("notes.txt", "Lapfield stopped on SIGSEGV (an invalid memory access).\n");
    std::filesystem::create_symlink(elsewhere.Path() + "/notes.txt", data.Path() + "/crash-3000.txt");
    // Eight reports, so the three oldest must go. As text, crash-900.txt would sort after
    // crash-2000.txt, so its removal shows that age is compared by number.
    for (const char* name : {"crash-900.txt", "crash-1000.txt", "crash-1100.txt", "crash-1200.txt", "crash-1300.txt",
                             "crash-1300-2.txt", "crash-1400.txt", "crash-2000.txt"})
        data.Write(name, "Lapfield stopped on SIGSEGV (an invalid memory access).\n");

    NoteCrashReports(data.Path());
    // The second start finds the same files: it must not name the report again, while both starts
    // tell of the strays, hence the 2 below.
    NoteCrashReports(data.Path());
    EXPECT_EQ(log.Count("the report is " + data.Path() + "/crash-2000.txt"), 1);
    EXPECT_EQ(log.Count("the report is"), 1);
    for (const std::string& name : strays)
        EXPECT_EQ(log.Count(name + " is not a crash report as the game writes them"), 2) << name;
    EXPECT_THAT(FilesIn(data),
                testing::ElementsAre("crash-1200.txt", "crash-1300-2.txt", "crash-1300-99999999999999999999.txt",
                                     "crash-1300.txt", "crash-1400.txt", "crash-2000.txt", "crash-2500.txt",
                                     "crash-3000.txt", "crash-99999999999999999999.txt", "crash-notes.txt"));
    EXPECT_EQ(elsewhere.Read("notes.txt"), "Lapfield stopped on SIGSEGV (an invalid memory access).\n");
}

TEST(CrashReportTest, TerminateWritesTheExceptionABacktraceAndTheLogBeforeTheProcessAborts) {
    TempFolder data;
    const auto crash = [&data] {
        InstallCrashReport(data.Path());
        Log::Info("The cars are on their lap");
        try {
            throw std::runtime_error("the lap never ends");
        } catch (...) {
            // Called inside the handler, where the exception is still the current one, so that
            // std::current_exception can give a terminate handler its text.
            std::terminate();
        }
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "stopped on SIGABRT.*The report is .*/crash-[0-9]+\\.txt");

    const std::vector<std::string> files = FilesIn(data);
    ASSERT_EQ(files.size(), 1u);
    const std::string report = data.Read(files.front());
    EXPECT_THAT(report, HasSubstr("std::terminate was called: an uncaught exception: the lap never ends"));
    EXPECT_THAT(report, testing::ContainsRegex("The last lines of the log:\n.*info: The cars are on their lap\n\n"
                                               "Backtrace:\n.*lapfield_tests"));
}

TEST(CrashReportTest, ThreadsThatFaultAtOnceLeaveOneWholeReportByTheFirstOfThem) {
    TempFolder data;
    const auto crash = [&data] {
        InstallCrashReport(data.Path());
        // A full tail of the log, so that the writing takes a while.
        for (int lap = 1; lap <= 300; ++lap)
            Log::Info("Lap {} is done", lap);
        constexpr int THREADS = 4;
        // One place more than there are threads, for the main one. The barrier opens when all five
        // have arrived, so that the faults come as close together as can be.
        std::barrier start(THREADS + 1);
        std::vector<std::jthread> threads;
        threads.reserve(THREADS);
        for (int thread = 0; thread < THREADS; ++thread) {
            threads.push_back(StartThread("faulty " + std::to_string(thread), [&start] {
                start.arrive_and_wait();
                Fault();
            }));
        }
        start.arrive_and_wait();
        Fault();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "stopped on SIGSEGV.*The report is");

    const std::string report = OnlyReport(data);
    EXPECT_TRUE(report.starts_with("Lapfield stopped on SIGSEGV (an invalid memory access).\n")) << report;
    // The first and the last find agree when the heading occurs once. A second thread writing into
    // the same report would leave another.
    EXPECT_EQ(report.find("Lapfield stopped"), report.rfind("Lapfield stopped")) << report;
    EXPECT_THAT(report, testing::ContainsRegex("It was on the thread \"(faulty [0-3]|lapfield_tests)\" \\([0-9]+\\)"));
    EXPECT_THAT(report,
                HasSubstr("The signal's code is 1 (SEGV_MAPERR, nothing is mapped there), at the address 0x40.\n"));
    EXPECT_THAT(report, HasSubstr("info: Lap 300 is done\n\nBacktrace:\n"));
}

TEST(CrashReportTest, AWorkerThatRunsOutOfStackIsNamedWithTheFaultTheVersionAndTheBuild) {
    TempFolder data;
    const auto crash = [&data] {
        InstallCrashReport(data.Path());
        Log::Info("The cars are on their lap");
        // A handler cannot run on a stack that is used up, so a report at all shows that it had
        // another one. The join keeps the child from ending before the fault.
        StartThread("deep thread", [] { Deeper(0); }).join();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "stopped on SIGSEGV.*The report is");

    const std::string report = OnlyReport(data);
    EXPECT_THAT(report, HasSubstr("It was on the thread \"deep thread\""));
    // Either code may come, depending on whether the overflow meets a guard page (SEGV_ACCERR) or
    // unmapped memory (SEGV_MAPERR).
    EXPECT_THAT(report,
                testing::ContainsRegex("The signal's code is [12] \\(SEGV_(MAP|ACC)ERR, [^)]+\\), at the address "
                                       "0x[0-9a-f]+\\.\n"));
    EXPECT_THAT(report, HasSubstr("The game is version " LAPFIELD_VERSION ", build " + BuildIdOfTheTests() + ".\n"));
    EXPECT_THAT(report, testing::ContainsRegex("Backtrace:\n.*lapfield_tests"));
    EXPECT_THAT(report, testing::ContainsRegex("The last lines of the log:\n.*info: The cars are on their lap\n"));
}

} // namespace
} // namespace lapfield

namespace lapfield {
namespace {

/// The earliest moment that a report written now may be named after.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(CrashReportTest, AReportLeavesEveryEarlierOneOfTheSameSecondAsItWas) {
    TempFolder data;
    // A file stands ready for each second from first to first + 29. With first = 1000, a crash in
    // second 1003 finds crash-1003.txt taken and must write crash-1003-2.txt.
    constexpr int SECONDS = 30;
    const std::int64_t first = Now();
    for (std::int64_t second = first; second < first + SECONDS; ++second)
        data.Write(fmt::format("crash-{}.txt", second), "an earlier crash");
    EXPECT_EXIT(
        {
            InstallCrashReport(data.Path());
            Fault();
        },
        testing::KilledBySignal(SIGSEGV), "stopped on SIGSEGV.*The report is .*/crash-[0-9]+-2\\.txt");

    const std::vector<std::string> files = FilesIn(data);
    ASSERT_EQ(files.size(), SECONDS + 1);
    int reports = 0;
    for (const std::string& name : files)
        reports += data.Read(name).starts_with("Lapfield stopped on SIGSEGV") ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

#if defined(__x86_64__)
/// With no stack to unwind, as after a buffer overrun wrote over it.
[[gnu::noinline]] void FaultOnASmashedStack() {
    // Writing a 32-bit register clears the upper half of the 64-bit one, so the stack pointer
    // becomes 0 and the store faults at address 0x0, the two values that the test expects.
    asm volatile("xor %%ebp, %%ebp\n\txor %%esp, %%esp\n\tmovl $1, (%%rsp)" ::: "memory");
}

constexpr std::uintptr_t NON_CANONICAL = 0x8000'0000'0000'0000; ///< Neither the program's half nor the kernel's.
#endif

TEST(CrashReportTest, AFaultThatTheUnwinderCannotFollowLeavesTheSignalTheRegistersAndTheLog) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the faults are made for x86-64";
#else
    struct Case {
        void (*crash)();
        std::string code;
        std::string registers;
    };
    const Case cases[] = {
        {FaultOnASmashedStack, "1 (SEGV_MAPERR, nothing is mapped there), at the address 0x0.\n",
         ", the stack pointer 0x0.\n"},
        {[] {
             // The processor answers a non-canonical address with a general protection fault, for
             // which Linux gives the code 128 and no address. The change is made in the child, so
             // other tests still find 0x40.
             faultAddress = NON_CANONICAL;
             Fault();
         },
         "128 (SI_KERNEL, raised by the kernel, as for an address that no program may use), and the kernel gives no "
         "address.\n",
         ", the stack pointer 0x"},
    };
    for (const Case& fault : cases) {
        TempFolder data;
        EXPECT_EXIT(
            {
                InstallCrashReport(data.Path());
                Log::Info("The cars are on their lap");
                fault.crash();
            },
            testing::KilledBySignal(SIGSEGV), "");

        const std::string report = OnlyReport(data);
        EXPECT_THAT(report, HasSubstr("The signal's code is " + fault.code)) << report;
        EXPECT_THAT(report, testing::ContainsRegex("\nThe program counter was 0x[0-9a-f]+"));
        EXPECT_THAT(report, HasSubstr(fault.registers));
        EXPECT_THAT(report, HasSubstr("The last lines of the log:\n"));
        EXPECT_THAT(report, HasSubstr("info: The cars are on their lap\n\nBacktrace:\n"));
    }
#endif
}

TEST(CrashReportTest, AReportWhoseWritingStallsEndsTheProcessAtTheLimit) {
    TempFolder data;
    const auto crash = [&data] {
        // Standard error becomes a pipe that nobody reads, and is full.
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            std::abort();
        // Non-blocking while it is filled, so that the loop ends with a failed write once the pipe
        // is full, and blocking afterwards, so that the next write hangs. The reading end stays
        // open, because without a reader the write would fail at once.
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        while (write(ends[1], block.data(), block.size()) > 0) {
        }
        fcntl(ends[1], F_SETFL, 0);
        dup2(ends[1], STDERR_FILENO);
        InstallCrashReport(data.Path(), 1);
        Log::Info("The cars are on their lap");
        Fault();
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // The file is complete though standard error took nothing, so its writing does not wait for
    // that.
    const std::string report = OnlyReport(data);
    EXPECT_THAT(report, HasSubstr("info: The cars are on their lap\n\nBacktrace:\n"));
    EXPECT_THAT(report, testing::ContainsRegex("Backtrace:\n.*lapfield_tests"));
}

} // namespace
} // namespace lapfield
