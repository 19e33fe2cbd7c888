// The game's log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lapfield::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How many bytes of a value a line shows. A text from a save, a download or a table may be megabytes long.
inline constexpr std::size_t SHOWN_BYTES = 300;

/// A value as a line shows it: whole when it is short, else its first SHOWN_BYTES, not splitting a character, and its
/// full length.
[[nodiscard]] std::string Cut(std::string_view value);

/// Logs each fault once until it clears, so that a fault met on every frame or on every retry gives one line and not a
/// flood. Faults are told apart by a key, such as the path of what is missing. It takes no lock: each thread that
/// reports faults keeps its own.
class Latch {
public:
    /// Logs the error unless the fault `key` was logged and has not cleared since. True when it logged.
    template <class... Args>
    bool Error(std::string_view key, fmt::format_string<Args...> format, Args&&... args) {
        if (!Raise(key))
            return false;
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
        return true;
    }

    /// The fault is over, and is logged again if it returns. True when it had been logged, for a caller that says so.
    bool Clear(std::string_view key);

    /// The fault `key` was logged and has not cleared since.
    [[nodiscard]] bool IsRaised(std::string_view key) const { return raised_.contains(key); }

private:
    bool Raise(std::string_view key);

    std::set<std::string, std::less<>> raised_;
};

/// The latest few hundred lines, oldest first.
[[nodiscard]] std::vector<Line> Recent();

/// Lines below this level are kept off standard error.
void SetPrintLevel(Level level);

/// How many lines WriteTail gives.
inline constexpr std::size_t TAIL_LINES = 200;

/// Writes the latest lines, as printed and oldest first, to a file descriptor. It uses write(2) alone and takes no
/// lock, so a signal handler may call it; a line that is being logged at that moment may come out garbled.
void WriteTail(int file) noexcept;

/// Hears every line while it exists. The function runs under the log's lock and must not write to the log.
class Listener {
public:
    explicit Listener(std::function<void(const Line&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<void(const Line&)> hear_;
};

} // namespace lapfield::Log
