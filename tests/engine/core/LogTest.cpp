/*
 * Covers three promises of the log: a latched fault is reported once until it clears, an overlong
 * value is cut to its beginning, and a blocked standard error does not stall the caller. The last
 * one runs in a child process, where a full pipe replaces standard error and is later drained to
 * see what the log had kept.
 */
#include "engine/core/Log.h"

#include "support/LogWatch.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>

namespace lapfield {
namespace {

using testing::ElementsAre;

TEST(LogTest, AFaultIsLoggedOnceUntilItClearsAndOnceMoreWhenItReturns) {
    LogWatch log;
    Log::Latch latch;
    for (int retry = 0; retry < 3; ++retry) {
        // Error returns true when it really logs. The two keys are latched apart, so the lock
        // fault in between does not make the disk fault new again.
        EXPECT_EQ(latch.Error("disk", "The disk is full"), retry == 0);
        latch.Error("lock", "The folder is locked");
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The disk is full", "The folder is locked"));

    // Clear tells whether the key was latched: true the first time, false once it is already clear
    // or was never reported.
    EXPECT_TRUE(latch.Clear("disk"));
    EXPECT_FALSE(latch.Clear("disk"));
    EXPECT_FALSE(latch.Clear("never"));
    for (int retry = 0; retry < 3; ++retry) {
        latch.Error("disk", "The disk is full again");
        latch.Error("lock", "The folder is locked");
    }
    // The lock was not cleared, so it stays silent through the second round.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The disk is full again"));
}

TEST(LogTest, ALongValueShowsItsBeginningAndItsLength) {
    const std::string shown(Log::SHOWN_BYTES, 'a');
    // In UTF-8 the last letter takes two bytes, which makes 299 + 2 = 301. A cut at 300 would
    // split it, so the expected line stops at 299 bytes.
    const std::string accented = std::string(Log::SHOWN_BYTES - 1, 'a') + "é";
    const struct {
        std::string value;
        std::string line;
    } cases[] = {
        {"", ""},
        {"short", "short"},
        {shown, shown},
        {shown + "b", shown + "... (301 bytes in all)"},
        {accented, accented.substr(0, Log::SHOWN_BYTES - 1) + "... (301 bytes in all)"},
        {std::string(5'000'000, 'a'), shown + "... (5000000 bytes in all)"},
    };
    for (const auto& [value, line] : cases)
        EXPECT_EQ(Log::Cut(value), line) << value.size();
}

/// Standard error as a pipe that nobody reads, and full.
int FullPipeOnStandardError() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_NONBLOCK) != 0)
        std::abort();
    // Shrinks the pipe to 4096 bytes so that it fills at once.
    fcntl(ends[1], F_SETPIPE_SZ, 4096);
    const std::string block(4096, 'x');
    // The pipe does not block yet, so the write that finds it full fails and ends the loop.
    while (write(ends[1], block.data(), block.size()) > 0) {
    }
    // From here a write to the full pipe would block, which is the situation under test. The
    // reading end keeps O_NONBLOCK, so ReadAll stops at an empty pipe instead of waiting for more.
    fcntl(ends[1], F_SETFL, 0);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    return ends[0];
}

std::string ReadAll(int file) {
    std::string text;
    std::array<char, 4096> part{};
    for (ssize_t got = 0; (got = read(file, part.data(), part.size())) > 0;)
        text.append(part.data(), static_cast<std::size_t>(got));
    return text;
}

TEST(LogTest, AFullStandardErrorNeverHoldsUpTheLoggerAndHearsHowMuchWasDroppedOnceItIsReadAgain) {
    // A process of its own, whose log opens standard error once it is the pipe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto logIntoAFullPipe = [] {
        // Keeps the real standard error, where EXPECT_EXIT looks for the output, before the pipe
        // takes its place.
        const int shown = dup(STDERR_FILENO);
        const int pipe = FullPipeOnStandardError();
        for (int lap = 1; lap <= 5000; ++lap)
            Log::Info("Lap {} is done", lap);
        // Throws away the filler, and with it whatever laps had got into the pipe.
        ReadAll(pipe);
        // Room for all that was held.
        fcntl(pipe, F_SETPIPE_SZ, 1 << 20);
        // This line gives the log a reason to write again. The lines it held come out first, then
        // the count of dropped ones, then this one.
        Log::Info("The pipe is read again");
        const std::string printed = ReadAll(pipe);
        if (write(shown, printed.data(), printed.size()) < 0)
            std::abort();
        std::exit(0);
    };
    EXPECT_EXIT(logIntoAFullPipe(), testing::ExitedWithCode(0),
                "info: Lap [0-9]+ is done\n[0-9:.]+ warning: [0-9]+ lines of the log were dropped: nothing was reading "
                "them\n[0-9:.]+ info: The pipe is read again\n$");
}

} // namespace
} // namespace lapfield
