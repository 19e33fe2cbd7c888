#include "engine/core/Log.h"

#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;

TEST(LogTest, AFaultIsLoggedOnceUntilItClearsAndOnceMoreWhenItReturns) {
    LogWatch log;
    Log::Latch latch;
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_EQ(latch.Error("disk", "The disk is full"), retry == 0);
        latch.Error("lock", "The folder is locked");
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The disk is full", "The folder is locked"));

    EXPECT_TRUE(latch.Clear("disk"));
    EXPECT_FALSE(latch.Clear("disk"));
    EXPECT_FALSE(latch.Clear("never"));
    for (int retry = 0; retry < 3; ++retry) {
        latch.Error("disk", "The disk is full again");
        latch.Error("lock", "The folder is locked");
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The disk is full again"));
}

TEST(LogTest, ALongValueShowsItsBeginningAndItsLength) {
    const std::string shown(Log::SHOWN_BYTES, 'a');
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

} // namespace
} // namespace lapfield
