// The game's log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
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
