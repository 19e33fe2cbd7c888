/*
 * Starts a command through `env` with its standard streams tied to files in a private folder, and
 * learns of its end through waitpid. The exit code is kept once the child is reaped; from then on
 * no signal is sent, since the system may reuse the process id.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace lapfield {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, std::string_view input, std::optional<int> errorsTo) {
    files_.Write("in", input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Must come first: the actions run in order, and the file names after it are relative to this
    // folder. The command starts there too.
    posix_spawn_file_actions_addchdir_np(&actions, files_.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "in", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "out", O_WRONLY | O_CREAT, S_IRUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "err", O_WRONLY | O_CREAT, S_IRUSR);
    if (errorsTo)
        posix_spawn_file_actions_adddup2(&actions, *errorsTo, STDERR_FILENO);

    command.insert(command.begin(), "env");
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    // The words point into `command`, which must not change before the spawn. The null ends the
    // list.
    words.push_back(nullptr);
    const int error = posix_spawnp(&id_, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[1]);
}

Process::~Process() {
    // SIGKILL cannot be caught, so the wait that follows comes to an end and leaves no zombie.
    Signal(SIGKILL);
    ExitCode();
}

void Process::Signal(int number) const {
    if (!exitCode_)
        kill(id_, number);
}

bool Process::HasEnded() {
    Reap(WNOHANG);
    return exitCode_.has_value();
}

int Process::ExitCode() {
    Reap(0);
    return exitCode_.value_or(-1);
}

void Process::Reap(int options) {
    // With WNOHANG, waitpid gives 0 while the child runs, and the code stays empty. A child ended
    // by SIGKILL gives 128 + 9 = 137.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, options) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

double Process::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string Program(std::string_view name) {
    // The link leads to the running test program, whose file name is swapped for `name`.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace lapfield
