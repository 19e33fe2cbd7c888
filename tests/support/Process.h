// A child process whose output is kept in files. It is killed if the test leaves it running.
#pragma once

#include "playtest/TempFolder.h"

#include <functional>
#include <optional>
#include <vector>

namespace lapfield {

class Process {
public:
    /// The command goes through `env`, so it may begin with options of that and with NAME=value. Standard error goes to
    /// the descriptor `errorsTo` if one is given, and Errors() is then empty.
    explicit Process(std::vector<std::string> command, std::string_view input = "", std::optional<int> errorsTo = {});
    ~Process();

    void Signal(int number) const;

    /// Without waiting.
    [[nodiscard]] bool HasEnded();

    /// Waits for the end. 128 plus the signal's number for a process that a signal ended.
    int ExitCode();

    [[nodiscard]] std::string Output() const { return files_.Read("out"); }
    [[nodiscard]] std::string Errors() const { return files_.Read("err"); }
    [[nodiscard]] double CpuSeconds() const;
    [[nodiscard]] int Id() const { return id_; }

private:
    void Reap(int options);

    TempFolder files_;
    int id_ = 0;
    std::optional<int> exitCode_;
};

/// The path of one of the project's programs, which are built beside the tests.
[[nodiscard]] std::string Program(std::string_view name);

/// Waits for another thread or process to bring something about. False if it has not within three minutes.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

} // namespace lapfield
