#include "platform/CrashReport.h"

#include "engine/core/Log.h"

#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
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

/// What the kernel says of a signal in si_code. A signal of 0 stands for any.
struct SignalCode {
    int signal;
    int code;
    const char* description;
};

constexpr std::array SIGNAL_CODES{
    SignalCode{0, SI_USER, "SI_USER, sent by a process"},
    SignalCode{0, SI_TKILL, "SI_TKILL, sent to the thread"},
    SignalCode{0, SI_QUEUE, "SI_QUEUE, queued by a process"},
    SignalCode{SIGSEGV, SEGV_MAPERR, "SEGV_MAPERR, nothing is mapped there"},
    SignalCode{SIGSEGV, SEGV_ACCERR, "SEGV_ACCERR, no access is allowed there"},
    SignalCode{SIGBUS, BUS_ADRALN, "BUS_ADRALN, a misaligned address"},
    SignalCode{SIGBUS, BUS_ADRERR, "BUS_ADRERR, no such physical address"},
    SignalCode{SIGBUS, BUS_OBJERR, "BUS_OBJERR, a fault of the object mapped there"},
    SignalCode{SIGFPE, FPE_INTDIV, "FPE_INTDIV, an integer divided by zero"},
    SignalCode{SIGFPE, FPE_INTOVF, "FPE_INTOVF, an integer overflow"},
    SignalCode{SIGFPE, FPE_FLTDIV, "FPE_FLTDIV, a floating-point division by zero"},
    SignalCode{SIGFPE, FPE_FLTINV, "FPE_FLTINV, an invalid floating-point operation"},
    SignalCode{SIGILL, ILL_ILLOPC, "ILL_ILLOPC, an illegal opcode"},
    SignalCode{SIGILL, ILL_ILLOPN, "ILL_ILLOPN, an illegal operand"},
    SignalCode{SIGILL, ILL_PRVOPC, "ILL_PRVOPC, a privileged opcode"},
};

constexpr const char* NOTED = "The game named this report in its log when it started again.\n";

/// How long a thread that faults while another writes the report waits for it to end the process.
constexpr timespec WAIT_STEP{0, 10'000'000};
constexpr int WAIT_STEPS = 1000;

// Everything the handler touches is set up beforehand, in storage that is never allocated or freed.
constexpr std::size_t PATH_BYTES = 4096;
constexpr std::size_t SIGNAL_STACK_BYTES = 64 * 1024; ///< So that running out of stack can still be reported.
std::array<char, PATH_BYTES> reportPrefix{};          ///< The folder and "/crash-".
std::array<char, PATH_BYTES> reportPath{};
std::array<char, 1024> terminateReason{}; ///< Set when std::terminate was called, before it aborts.
std::array<char, 2 * 64 + 1> buildId{};   ///< In hexadecimal, from the program's GNU build-id note.
std::array<char, SIGNAL_STACK_BYTES> mainSignalStack{};
std::array<void*, 64> frames{};
std::atomic<pid_t> writer{0}; ///< The thread that writes the report, once one has begun.
static_assert(std::atomic<pid_t>::is_always_lock_free, "a signal handler may use it");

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

/// Appends the digits of `number` in the given base at `end`, and a terminating zero, returning the new end.
char* PutNumber(char* end, std::uint64_t number, unsigned base = 10) {
    std::array<char, 24> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = "0123456789abcdef"[number % base];
        number /= base;
    } while (number > 0);
    while (count > 0)
        *end++ = digits[--count];
    *end = '\0';
    return end;
}

void PutNumber(int file, std::int64_t number) {
    std::array<char, 24> text{};
    char* start = text.data();
    if (number < 0)
        *start++ = '-';
    PutNumber(start, number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number));
    Put(file, text.data());
}

const char* Describe(int signal) {
    const auto* found = std::find_if(FATAL_SIGNALS.begin(), FATAL_SIGNALS.end(),
                                     [signal](const FatalSignal& fatal) { return fatal.number == signal; });
    return found == FATAL_SIGNALS.end() ? "an unknown signal" : found->description;
}

const char* DescribeCode(const siginfo_t& info) {
    const auto* found = std::find_if(SIGNAL_CODES.begin(), SIGNAL_CODES.end(), [&info](const SignalCode& code) {
        return (code.signal == 0 || code.signal == info.si_signo) && code.code == info.si_code;
    });
    return found == SIGNAL_CODES.end() ? "unknown" : found->description;
}

/// The thread, the fault and the game, a line each.
void PutWhere(int file, const siginfo_t& info) {
    std::array<char, 17> thread{};
    prctl(PR_GET_NAME, thread.data());
    Put(file, "It was on the thread \"");
    Put(file, thread.data());
    Put(file, "\" (");
    PutNumber(file, gettid());
    Put(file, ").\nThe signal's code is ");
    PutNumber(file, info.si_code);
    Put(file, " (");
    Put(file, DescribeCode(info));
    if (info.si_code <= 0) {
        // Sent, not a fault: the kernel gives the sender in place of an address.
        Put(file, "), from the process ");
        PutNumber(file, info.si_pid);
    } else {
        std::array<char, 24> address{'0', 'x'};
        PutNumber(address.data() + 2, reinterpret_cast<std::uintptr_t>(info.si_addr), 16);
        Put(file, "), at the address ");
        Put(file, address.data());
    }
    Put(file, ".\nThe game is version " LAPFIELD_VERSION ", build ");
    Put(file, buildId[0] == '\0' ? "unknown" : buildId.data());
    Put(file, ".\n");
}

void WriteReport(int signal, const siginfo_t& info) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char* end = std::strcpy(reportPath.data(), reportPrefix.data()) + std::strlen(reportPrefix.data());
    end = PutNumber(end, static_cast<std::uint64_t>(now.tv_sec));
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
    PutWhere(file, info);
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

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
    const pid_t self = gettid();
    pid_t none = 0;
    if (writer.compare_exchange_strong(none, self)) {
        WriteReport(signal, *info);
    } else if (none != self) {
        // The writer ends the process once the report is whole. A thread that faulted while writing goes on to die.
        for (int step = 0; step < WAIT_STEPS; ++step)
            nanosleep(&WAIT_STEP, nullptr);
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

/// Keeps the build id of the program, which dl_iterate_phdr gives first.
int ReadBuildId(dl_phdr_info* program, std::size_t /*size*/, void* /*data*/) {
    for (int index = 0; index < program->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = program->dlpi_phdr[index];
        if (segment.p_type != PT_NOTE)
            continue;
        // One segment may hold notes of 8-byte alignment too, but their names and contents fill whole words.
        const auto roundUp = [](std::size_t bytes) { return (bytes + 3) / 4 * 4; };
        // Where the loader mapped the segment.
        const auto* note = reinterpret_cast<const unsigned char*>( // NOLINT(performance-no-int-to-ptr)
            program->dlpi_addr + segment.p_vaddr);
        const unsigned char* end = note + segment.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) header{};
            std::memcpy(&header, note, sizeof(header));
            const unsigned char* name = note + sizeof(header);
            const unsigned char* description = name + roundUp(header.n_namesz);
            if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                const std::size_t bytes = std::min<std::size_t>(header.n_descsz, buildId.size() / 2);
                for (std::size_t byte = 0; byte < bytes; ++byte) {
                    buildId[2 * byte] = "0123456789abcdef"[description[byte] >> 4];
                    buildId[2 * byte + 1] = "0123456789abcdef"[description[byte] & 15];
                }
                return 1;
            }
            note = description + roundUp(header.n_descsz);
        }
    }
    return 1;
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
    dl_iterate_phdr(ReadBuildId, nullptr);

    const stack_t stack{.ss_sp = mainSignalStack.data(), .ss_flags = 0, .ss_size = mainSignalStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : FATAL_SIGNALS)
        sigaction(fatal.number, &action, nullptr);
    std::set_terminate(OnTerminate);
}

ReportedThread::ReportedThread(const std::string& name)
    : stack_(std::make_unique_for_overwrite<char[]>(SIGNAL_STACK_BYTES)) {
    prctl(PR_SET_NAME, name.c_str());
    const stack_t stack{.ss_sp = stack_.get(), .ss_flags = 0, .ss_size = SIGNAL_STACK_BYTES};
    sigaltstack(&stack, &previous_);
}

ReportedThread::~ReportedThread() {
    sigaltstack(&previous_, nullptr);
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
