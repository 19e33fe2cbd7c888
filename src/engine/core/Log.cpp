#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <mutex>
#include <string_view>

namespace lapfield::Log {
namespace {

constexpr std::size_t RECENT_LINES = 300;

/// The last lines as printed, in storage that is never allocated or freed, so a signal handler may read it.
struct Tail {
    static constexpr std::size_t LINE_BYTES = 256; ///< A longer line is cut, keeping its line break.

    std::array<std::array<char, LINE_BYTES>, TAIL_LINES> lines{};
    std::array<std::size_t, TAIL_LINES> lengths{};
    std::atomic<std::uint64_t> written{0}; ///< Counts every line; the newest is at (written - 1) % TAIL_LINES.
};

constinit Tail tail;

/// Writes into the tail. The log's own lock guards it, so it needs none.
class TailSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t text;
        formatter_->format(message, text);
        const std::uint64_t number = tail.written.load(std::memory_order_relaxed);
        auto& line = tail.lines[number % TAIL_LINES];
        const std::size_t length = std::min(text.size(), line.size());
        if (length == 0)
            return;
        std::copy_n(text.data(), length, line.begin());
        line[length - 1] = '\n';
        tail.lengths[number % TAIL_LINES] = length;
        tail.written.store(number + 1, std::memory_order_release);
    }

    void flush_() override {}
};

/// Standard error as the log prints to it. A pipe or a terminal gets an open file description of its own that never
/// waits, so that a reader who stops reading cannot hold up the game, and nothing else that shares standard error sees
/// a change. A file is written as it is. When standard error is replaced (a child's redirection after a fork), the
/// description follows it.
class Output {
public:
    Output() { Follow(); }

    ~Output() { Close(); }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// Bytes taken, or -1 with errno set; EAGAIN when they would have to wait.
    [[nodiscard]] ssize_t Write(std::string_view text) {
        Follow();
        if (isSocket_)
            return send(file_, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (mayWait_) {
            // Standard error itself, only when it has room. A full pipe has none, and one whose reader has gone errs.
            pollfd ready{.fd = file_, .events = POLLOUT, .revents = 0};
            if (poll(&ready, 1, 0) != 1) {
                errno = EAGAIN;
                return -1;
            }
            text = text.substr(0, std::min<std::size_t>(text.size(), PIPE_BUF));
        }
        return write(file_, text.data(), text.size());
    }

private:
    /// Opens a description of its own unless standard error is still the file it was opened for.
    void Follow() {
        struct stat status {};
        if (fstat(STDERR_FILENO, &status) != 0)
            return;
        if (followed_ && status.st_dev == device_ && status.st_ino == inode_)
            return;
        Close();
        followed_ = true;
        device_ = status.st_dev;
        inode_ = status.st_ino;
        isSocket_ = S_ISSOCK(status.st_mode);
        mayWait_ = false;
        if (S_ISREG(status.st_mode) || isSocket_)
            return;
        const int own = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (own >= 0)
            file_ = own;
        else
            mayWait_ = true;
    }

    void Close() {
        if (file_ != STDERR_FILENO)
            close(file_);
        file_ = STDERR_FILENO;
    }

    int file_ = STDERR_FILENO;
    bool followed_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool isSocket_ = false;
    bool mayWait_ = false; ///< It is standard error itself, which may block.
};

/// Prints to standard error, its level in colour on a terminal, and never waits: what standard error cannot take at
/// once is held, up to HELD_BYTES, and what does not fit then is dropped and counted. The count is printed once all
/// that was held is out. Once the reader of a pipe there has gone, it prints nothing more, and the other sinks go on.
class StandardErrorSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    StandardErrorSink() = default;
    StandardErrorSink(const StandardErrorSink&) = delete;
    StandardErrorSink& operator=(const StandardErrorSink&) = delete;

    /// At the end, what it still can.
    ~StandardErrorSink() override {
        if (Drain() && dropped_ > 0)
            HoldNote();
        Drain();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (readerGone_)
            return;
        if (Drain() && dropped_ > 0)
            HoldNote();
        spdlog::memory_buf_t text;
        formatter_->format(message, text);
        const std::string_view line(text.data(), text.size());
        if (held_.size() + line.size() + COLOUR_BYTES > HELD_BYTES) {
            ++dropped_;
            return;
        }
        if (!inColour_ || message.color_range_end <= message.color_range_start) {
            held_ += line;
        } else {
            held_ += line.substr(0, message.color_range_start);
            held_ += Colour(message.level);
            held_ += line.substr(message.color_range_start, message.color_range_end - message.color_range_start);
            held_ += "\033[m";
            held_ += line.substr(message.color_range_end);
        }
        Drain();
    }

    void flush_() override {}

private:
    static constexpr std::size_t HELD_BYTES = 64 * 1024;
    static constexpr std::size_t COLOUR_BYTES = 16;

    static std::string_view Colour(spdlog::level::level_enum level) {
        if (level >= spdlog::level::err)
            return "\033[31m\033[1m";
        return level == spdlog::level::warn ? "\033[33m\033[1m" : "\033[32m";
    }

    /// How many lines were dropped, once all that came before them is out.
    void HoldNote() {
        const std::string note = fmt::format("{} lines of the log were dropped: nothing was reading them", dropped_);
        const spdlog::details::log_msg message("lapfield", spdlog::level::warn, note);
        spdlog::memory_buf_t text;
        formatter_->format(message, text);
        held_.assign(text.data(), text.size());
        dropped_ = 0;
    }

    /// Writes what is held, as far as it goes without waiting. True when nothing is held any more.
    bool Drain() {
        while (!held_.empty() && !readerGone_) {
            const ssize_t wrote = output_.Write(held_);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0) {
                readerGone_ = wrote < 0 && errno == EPIPE;
                return false;
            }
            held_.erase(0, static_cast<std::size_t>(wrote));
        }
        return held_.empty();
    }

    Output output_;
    bool inColour_ = isatty(STDERR_FILENO) == 1;
    bool readerGone_ = false;
    std::string held_;          ///< Printed, and not yet taken by standard error.
    std::uint64_t dropped_ = 0; ///< Lines since the last that was held.
};

struct State {
    State() {
        logger.set_level(spdlog::level::trace);
        logger.sinks().front()->set_pattern("%T.%e %^%l%$: %v");
        logger.sinks().back()->set_pattern("%T.%e %l: %v");
    }

    std::mutex mutex;
    spdlog::logger logger{"lapfield", {std::make_shared<StandardErrorSink>(), std::make_shared<TailSink>()}};
    std::deque<Line> recent;
    std::vector<const std::function<void(const Line&)>*> listeners;
};

State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Error)
        return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

void Write(Level level, std::string text) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(text));
    if (state.recent.size() == RECENT_LINES)
        state.recent.pop_front();
    state.recent.push_back({level, std::move(text)});
    for (const auto* hear : state.listeners)
        (*hear)(state.recent.back());
}

std::vector<Line> Recent() {
    const std::scoped_lock lock(Shared().mutex);
    return {Shared().recent.begin(), Shared().recent.end()};
}

void SetPrintLevel(Level level) {
    Shared().logger.sinks().front()->set_level(ToSpdlog(level));
}

void WriteTail(int file) noexcept {
    const std::uint64_t written = tail.written.load(std::memory_order_acquire);
    for (std::uint64_t number = written - std::min<std::uint64_t>(written, TAIL_LINES); number < written; ++number) {
        const std::size_t slot = number % TAIL_LINES;
        for (std::size_t done = 0; done < tail.lengths[slot];) {
            const ssize_t wrote = write(file, tail.lines[slot].data() + done, tail.lengths[slot] - done);
            if (wrote <= 0)
                return;
            done += static_cast<std::size_t>(wrote);
        }
    }
}

std::string Cut(std::string_view value) {
    if (value.size() <= SHOWN_BYTES)
        return std::string(value);
    std::size_t shown = SHOWN_BYTES;
    // Back to the first byte of a UTF-8 character, whose top bits are never 10.
    while (shown > 0 && (static_cast<unsigned char>(value[shown]) & 0xC0) == 0x80)
        --shown;
    return fmt::format("{}... ({} bytes in all)", value.substr(0, shown), value.size());
}

bool Latch::Raise(std::string_view key) {
    if (raised_.contains(key))
        return false;
    raised_.emplace(key);
    return true;
}

bool Latch::Clear(std::string_view key) {
    if (raised_.empty())
        return false;
    const auto found = raised_.find(key);
    if (found == raised_.end())
        return false;
    raised_.erase(found);
    return true;
}

Listener::Listener(std::function<void(const Line&)> hear) : hear_(std::move(hear)) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().listeners.push_back(&hear_);
}

Listener::~Listener() {
    const std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().listeners, &hear_);
}

} // namespace lapfield::Log
