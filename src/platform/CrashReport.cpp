#include "platform/CrashReport.h"

#include "engine/core/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

namespace lapfield {
namespace {

namespace fs = std::filesystem;

struct FatalSignal {
    int number;
    const char* description;
};

constexpr std::array FATAL_SIGNALS{
    FatalSignal{SIGSEGV, "SIGSEGV (an invalid memory access)"},
    FatalSignal{SIGBUS, "SIGBUS (a misaligned or missing memory access)"},
    FatalSignal{SIGFPE, "SIGFPE (an arithmetic fault)"},
    FatalSignal{SIGILL, "SIGILL (an illegal instruction)"},
    FatalSignal{SIGABRT, "SIGABRT (an abort)"},
};

constexpr const char* NOTED = "The game named this report in its log when it started again.\n";

// Everything the handler touches is set up beforehand, in storage that is never allocated or freed.
constexpr std::size_t PATH_BYTES = 4096;
std::array<char, PATH_BYTES> reportPrefix{}; ///< The folder and "/crash-".
std::array<char, PATH_BYTES> reportPath{};
std::array<char, 1024> terminateReason{};  ///< Set when std::terminate was called, before it aborts.
std::array<char, 64 * 1024> signalStack{}; ///< So that running out of stack can still be reported.
std::array<void*, 64> frames{};
volatile std::sig_atomic_t reporting = 0;

// What follows runs in a signal handler: write(2) and the like only, no allocation, no lock.

void Put(int file, const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t wrote = write(file, text, left);
        if (wrote <= 0)
            return;
        text += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
}

/// Appends the decimal digits of `number` at `end`, returning the new end.
char* PutNumber(char* end, std::int64_t number) {
    std::array<char, 24> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        *end++ = digits[--count];
    return end;
}

const char* Describe(int signal) {
    const auto* found = std::find_if(FATAL_SIGNALS.begin(), FATAL_SIGNALS.end(),
                                     [signal](const FatalSignal& fatal) { return fatal.number == signal; });
    return found == FATAL_SIGNALS.end() ? "an unknown signal" : found->description;
}

void WriteReport(int signal) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char* end = std::strcpy(reportPath.data(), reportPrefix.data()) + std::strlen(reportPrefix.data());
    end = PutNumber(end, now.tv_sec);
    std::strcpy(end, ".txt");

    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Put(STDERR_FILENO, "Lapfield stopped on ");
    Put(STDERR_FILENO, Describe(signal));
    if (file < 0) {
        Put(STDERR_FILENO, ", and its report could not be written.\n");
        return;
    }
    Put(STDERR_FILENO, ". The report is ");
    Put(STDERR_FILENO, reportPath.data());
    Put(STDERR_FILENO, "\n");

    Put(file, "Lapfield stopped on ");
    Put(file, Describe(signal));
    Put(file, ".\n");
    if (terminateReason[0] != '\0') {
        Put(file, "std::terminate was called: ");
        Put(file, terminateReason.data());
        Put(file, "\n");
    }
    Put(file, "\nBacktrace:\n");
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), file);
    Put(file, "\nThe last lines of the log:\n");
    Log::WriteTail(file);
    close(file);
}

void OnFatalSignal(int signal) {
    if (reporting == 0) {
        reporting = 1;
        WriteReport(signal);
    }
    // The signal stays blocked until the handler returns, and then kills the process as it would have.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

[[noreturn]] void OnTerminate() {
    const char* reason = "with no exception";
    std::string what;
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            what = std::string("an uncaught exception: ") + error.what();
        } catch (...) {
            what = "an uncaught exception that is not a std::exception";
        }
        reason = what.c_str();
    }
    std::strncpy(terminateReason.data(), reason, terminateReason.size() - 1);
    std::abort();
}

/// The reports in the folder, newest first.
std::vector<fs::path> Reports(const std::string& folder) {
    static const std::regex name(R"(crash-(\d+)\.txt)");
    std::vector<std::pair<std::int64_t, fs::path>> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::smatch match;
        const std::string filename = entry.path().filename().string();
        if (std::regex_match(filename, match, name))
            found.emplace_back(std::stoll(match[1]), entry.path());
    }
    std::ranges::sort(found, std::greater());
    std::vector<fs::path> paths;
    std::ranges::transform(found, std::back_inserter(paths), [](const auto& report) { return report.second; });
    return paths;
}

bool IsNoted(const fs::path& report) {
    std::ifstream file(report, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return text.ends_with(NOTED);
}

} // namespace

void InstallCrashReport(const std::string& folder) {
    const std::string prefix = (fs::path(folder) / "crash-").string();
    std::strncpy(reportPrefix.data(), prefix.c_str(), reportPrefix.size() - 32);
    // The first backtrace loads what it needs, which a signal handler could not.
    backtrace(frames.data(), static_cast<int>(frames.size()));

    const stack_t stack{.ss_sp = signalStack.data(), .ss_flags = 0, .ss_size = signalStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : FATAL_SIGNALS)
        sigaction(fatal.number, &action, nullptr);
    std::set_terminate(OnTerminate);
}

void NoteCrashReports(const std::string& folder) {
    const std::vector<fs::path> reports = Reports(folder);
    if (!reports.empty() && !IsNoted(reports.front())) {
        Log::Warning("The game stopped unexpectedly last time; the report is {}", reports.front().string());
        std::ofstream(reports.front(), std::ios::app) << NOTED;
    }
    for (std::size_t old = KEPT_CRASH_REPORTS; old < reports.size(); ++old) {
        std::error_code error;
        fs::remove(reports[old], error);
    }
}

} // namespace lapfield
