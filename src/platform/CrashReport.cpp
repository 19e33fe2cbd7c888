#include "platform/CrashReport.h"

#include "engine/core/Log.h"

#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/prctl.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <utility>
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
    SignalCode{0, SI_KERNEL, "SI_KERNEL, raised by the kernel, as for an address that no program may use"},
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

/// A thread that faults while another writes the report waits for it to end the process, in steps of 10 ms.
constexpr timespec WAIT_STEP{0, 10'000'000};
constexpr unsigned WAIT_STEPS_A_SECOND = 100;

/// Reports of the same second after the first are named crash-<time>-2.txt and on.
constexpr int MOST_REPORTS_A_SECOND = 1000;

// Everything the handler touches is set up beforehand, in storage that is never allocated or freed.
constexpr std::size_t PATH_BYTES = 4096;
constexpr std::size_t SIGNAL_STACK_BYTES = 64 * 1024; ///< So that running out of stack can still be reported.
std::array<char, PATH_BYTES> reportPrefix{};          ///< The folder and "/crash-".
std::array<char, PATH_BYTES> reportPath{};
std::array<char, 1024> terminateReason{}; ///< Set when std::terminate was called, before it aborts.
std::array<char, 2 * 64 + 1> buildId{};   ///< In hexadecimal, from the program's GNU build-id note.
std::array<char, SIGNAL_STACK_BYTES> mainSignalStack{};
std::array<void*, 64> frames{};
unsigned limitSeconds = CRASH_REPORT_SECONDS; ///< That writing the report may take.
std::atomic<pid_t> writer{0};                 ///< The thread that writes the report, once one has begun.
std::atomic<int> fatalSignal{0}; ///< What that thread met, which ends the process when the limit is reached.
static_assert(std::atomic<pid_t>::is_always_lock_free, "a signal handler may use it");
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may use it");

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

void PutAddress(int file, std::uintptr_t value) {
    std::array<char, 24> address{'0', 'x'};
    PutNumber(address.data() + 2, value, 16);
    Put(file, address.data());
}

/// Where the thread was, from the context the kernel saved; the one thing a smashed stack cannot take away.
void PutRegisters(int file, const void* context) {
    if (context == nullptr)
        return;
    const auto& machine = static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    const auto pc = static_cast<std::uintptr_t>(machine.gregs[REG_RIP]);
    const auto sp = static_cast<std::uintptr_t>(machine.gregs[REG_RSP]);
#elif defined(__aarch64__)
    const auto pc = static_cast<std::uintptr_t>(machine.pc);
    const auto sp = static_cast<std::uintptr_t>(machine.sp);
#else
    return;
#endif
    Put(file, "The program counter was ");
    PutAddress(file, pc);
    Put(file, ", the stack pointer ");
    PutAddress(file, sp);
    Put(file, ".\n");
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
    } else if (info.si_code == SI_KERNEL) {
        Put(file, "), and the kernel gives no address");
    } else {
        Put(file, "), at the address ");
        PutAddress(file, reinterpret_cast<std::uintptr_t>(info.si_addr));
    }
    Put(file, ".\nThe game is version " LAPFIELD_VERSION ", build ");
    Put(file, buildId[0] == '\0' ? "unknown" : buildId.data());
    Put(file, ".\n");
}

/// Creates the report, never over an earlier one: a second report of the same second is crash-<time>-2.txt.
int CreateReport() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char* stem = std::strcpy(reportPath.data(), reportPrefix.data()) + std::strlen(reportPrefix.data());
    stem = PutNumber(stem, static_cast<std::uint64_t>(now.tv_sec));
    for (int number = 1; number <= MOST_REPORTS_A_SECOND; ++number) {
        char* end = stem;
        if (number > 1) {
            *end++ = '-';
            end = PutNumber(end, static_cast<std::uint64_t>(number));
        }
        std::strcpy(end, ".txt");
        const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

/// Where the report is, on standard error. It comes last, for nobody may be reading it: the limit then ends the wait.
void Announce(int signal, bool written) {
    Put(STDERR_FILENO, "Lapfield stopped on ");
    Put(STDERR_FILENO, Describe(signal));
    if (!written) {
        Put(STDERR_FILENO, ", and its report could not be written.\n");
        return;
    }
    Put(STDERR_FILENO, ". The report is ");
    Put(STDERR_FILENO, reportPath.data());
    Put(STDERR_FILENO, "\n");
}

/// What is sure to be at hand comes first, and the backtrace last: unwinding a smashed stack may fault again.
void WriteReport(int signal, const siginfo_t& info, const void* context) {
    const int file = CreateReport();
    if (file < 0) {
        Announce(signal, false);
        return;
    }
    Put(file, "Lapfield stopped on ");
    Put(file, Describe(signal));
    Put(file, ".\n");
    PutWhere(file, info);
    PutRegisters(file, context);
    if (terminateReason[0] != '\0') {
        Put(file, "std::terminate was called: ");
        Put(file, terminateReason.data());
        Put(file, "\n");
    }
    Put(file, "\nThe last lines of the log:\n");
    Log::WriteTail(file);
    Put(file, "\nBacktrace:\n");
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), file);
    close(file);
    Announce(signal, true);
}

/// Lets the signal through to this thread, which a handler's mask may hold back. Safe in a signal handler.
void Unblock(int signal) {
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

/// Ends the process by the signal that was met. Safe in a signal handler, whichever thread runs it.
[[noreturn]] void DieOf(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    Unblock(signal);
    raise(signal);
    _exit(128 + signal);
}

/// The report had its time: a stalled disk or a standard error that nobody reads must not keep the game from dying.
void OnLimit(int /*alarm*/) {
    DieOf(fatalSignal.load());
}

void StartLimit(int signal) {
    fatalSignal.store(signal);
    struct sigaction action {};
    action.sa_handler = OnLimit;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    Unblock(SIGALRM);
    alarm(limitSeconds);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    const pid_t self = gettid();
    pid_t none = 0;
    if (writer.compare_exchange_strong(none, self)) {
        StartLimit(signal);
        WriteReport(signal, *info, context);
        // The signal stays blocked until the handler returns, and then kills the process as it would have.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
        raise(signal);
        return;
    }
    if (none != self) {
        // The writer ends the process once the report is whole, or its limit does.
        for (unsigned step = 0; step < limitSeconds * WAIT_STEPS_A_SECOND; ++step)
            nanosleep(&WAIT_STEP, nullptr);
    }
    // A thread that faulted while writing goes on to die.
    DieOf(signal);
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

/// When a report was written, from its name: seconds, then its number within that second.
std::optional<std::pair<std::int64_t, std::int64_t>> ReportTime(const std::string& filename) {
    static const std::regex name(R"(crash-(\d+)(?:-(\d+))?\.txt)");
    std::smatch match;
    if (!std::regex_match(filename, match, name))
        return {};
    const auto read = [](const std::ssub_match& digits, std::int64_t& number) {
        const std::string_view text(digits.first, digits.second);
        return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    };
    std::pair<std::int64_t, std::int64_t> time{0, 1};
    if (!read(match[1], time.first) || (match[2].matched && !read(match[2], time.second)))
        return {};
    return time;
}

/// The reports in the folder, newest first. What only looks like one is left alone, with a word.
std::vector<fs::path> Reports(const std::string& folder) {
    std::vector<std::pair<std::pair<std::int64_t, std::int64_t>, fs::path>> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string filename = entry.path().filename().string();
        if (!filename.starts_with("crash-"))
            continue;
        const auto time = ReportTime(filename);
        // Only a file of its own: a start appends to the newest report, and would write through a link.
        if (time && fs::is_regular_file(entry.symlink_status(error)))
            found.emplace_back(*time, entry.path());
        else
            Log::Warning("{} is not a crash report as the game writes them, and is left alone", Log::Cut(filename));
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

void InstallCrashReport(const std::string& folder, unsigned limit) {
    limitSeconds = limit;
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
