/*
 * Writes events to a temporary folder and checks the lines, the rotation and the errors logged.
 */
#include "platform/EventFile.h"

#include "playtest/TempFolder.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lapfield {
namespace {

struct EventFileTest : testing::Test {
    LogWatch log;
    TempFolder data;
    EventFile events{data.Path()};
};

TEST_F(EventFileTest, WritesOneObjectALineAndNoKey) {
    events.Start(EventService::Analytics, "secret", "Android");
    events.Report({EventService::Engine, "start"});
    events.Report({EventService::Analytics, "Init", "a \"b\"\n\xff"});
    // A second writer on the same folder adds to the file and does not start it afresh.
    EventFile(data.Path()).Report({EventService::Attribution, "level", {}, EventParams{{"z", "1"}, {"", ""}}});

    EXPECT_EQ(data.Read("events.jsonl"), R"({"to":"engine","event":"start"}
{"to":"analytics","event":"Init","label":"a \"b\"\n�"}
{"to":"attribution","event":"level","params":{"z":"1","":""}}
)");
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(EventFileTest, RotatesAtOneMegabyteBetweenLines) {
    // A line takes 9,927 bytes, so 100 lines make 992,700 and one more would pass a million. Of
    // the 250, the first hundred are lost at the second rotation, the next hundred are in the
    // older file and 50 in the current one.
    for (int i = 0; i < 250; ++i)
        events.Report({EventService::Engine, std::string(9'900, 'x')});

    const std::string older = data.Read("events.jsonl.1");
    EXPECT_EQ(std::ranges::count(older, '\n'), 100);
    EXPECT_TRUE(older.ends_with("}\n"));
    EXPECT_EQ(std::ranges::count(data.Read("events.jsonl"), '\n'), 50);
}

TEST_F(EventFileTest, ReportsOnceThatItCannotWrite) {
    EventFile nowhere(data.Path() + "/missing");
    nowhere.Report({EventService::Engine, "one"});
    nowhere.Report({EventService::Engine, "two"});
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
} // namespace lapfield
