/*
 * Checks the daily refresh and the time away against a fake clock. Skip moves the clock without
 * running frames, while Wait runs them, so the tests can tell what a passing frame sends from what
 * a change of time alone does. The watch records the order of the messages and the two handlers
 * keep the seconds they carry.
 */
#include "framework/time/TimeMgr.h"

#include "framework/storage/LocalSave.h"
#include "support/BusWatch.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using enum SendType;
using testing::ElementsAre;

constexpr int DAY = 86'400;

class TimeMgrTest : public EngineTest, public Tracked {
public:
    void NoteAway(std::int64_t seconds) { away = seconds; }
    // A check without a time gives -1, like the starting value, so an expected 0 proves that a
    // real time arrived.
    void NoteCheck(std::optional<std::int64_t> seconds) { away = seconds.value_or(-1); }

protected:
    // From second 3600 of the day, for example, this skips 86400 - 3600 - 30 = 82770 seconds and
    // lands on 86370, which is 23:59:30.
    TimeMgrTest() { device.clock.Skip(DAY - LocalDate::SecondOfDay(FakeDevice::START_TIME) - 30); }

    /// The first start is at 23:59:30, whatever the time zone.
    void Start() {
        Restart();
        // Watch and handlers come before Init and StartBattle, or the messages of the start would
        // be missed.
        bus.emplace();
        Send::RegisterMsg<CheckOffline>({this, &TimeMgrTest::NoteCheck});
        Send::RegisterMsg<RefreshOfflineTime>({this, &TimeMgrTest::NoteAway});
        TimeMgr::Instance().Init();
        TimeMgr::Instance().StartBattle();
    }

    void Away(std::int64_t seconds) {
        Send::SendMsg<FocusOut>();
        device.clock.Skip(seconds);
        Send::SendMsg<FocusOn>();
    }

    std::optional<BusWatch<CheckLogEvent, RefreshDaily, SkipDaily, CheckOffline, RefreshOfflineTime>> bus;
    std::int64_t away = -1;
};

TEST_F(TimeMgrTest, OnlyTheFirstStartOfADayIsReportedAndRefreshes) {
    Start();
    EXPECT_THAT(bus->Take(), ElementsAre(CheckLogEvent, RefreshDaily, CheckOffline));
    EXPECT_EQ(away, 0);
    EXPECT_EQ(TimeMgr::Instance().GetNexDayInterval(), "00:00:30");

    Send::SendMsg<FocusOut>();
    device.clock.Skip(20);
    // It is now 23:59:50 of the same day, so the refresh is skipped and the Init event is not
    // reported again.
    Start();
    EXPECT_THAT(bus->Take(), ElementsAre(SkipDaily, CheckOffline));
    EXPECT_EQ(away, 20);
    EXPECT_THAT(device.events,
                ElementsAre(ReportedEvent{EventService::Analytics, "Init", "INIT0"},
                            ReportedEvent{EventService::Attribution, "Init", {}, EventParams{{"INIT0", "INIT0"}}}));
}

TEST_F(TimeMgrTest, PlayingAcrossMidnightRefreshesOnceOnTheFrameThread) {
    Start();
    bus->Take();
    Wait(30);
    EXPECT_EQ(TimeMgr::Instance().GetNexDayInterval(), "00:00:00");
    device.clock.Skip(30);
    // Midnight has passed, but no frame has run since the skip, so nothing may have been sent yet.
    EXPECT_THAT(bus->Take(), ElementsAre());
    Wait(61);
    // The wait is long enough for a second check, which finds the new day already refreshed.
    EXPECT_THAT(bus->Take(), ElementsAre(RefreshDaily, SkipDaily));
}

TEST_F(TimeMgrTest, AReturnCountsTheSecondsAndTheDaysAway) {
    Start();
    bus->Take();
    Send::SendMsg<FocusOn>();
    EXPECT_THAT(bus->Take(), ElementsAre()) << "it was never left";

    Away(2 * DAY + 300);
    EXPECT_THAT(bus->Take(), ElementsAre(CheckLogEvent, RefreshOfflineTime));
    EXPECT_EQ(away, 2 * DAY + 300);
    // Calendar days count, not full ones: from 23:59:30 on day 1, two days and 300 seconds lead to
    // 00:04:30 on day 4.
    EXPECT_EQ(TimeMgr::Instance().LogInDay(), 3);
}

TEST_F(TimeMgrTest, SettingTheDateBackAndForthGivesNoSecondRefresh) {
    Start();
    // The first round starts a day early and the second back on the true date; neither counts as a
    // new day.
    for (const int skip : {-DAY, DAY}) {
        device.clock.Skip(skip);
        Start();
        EXPECT_THAT(bus->Take(), ElementsAre(SkipDaily, CheckOffline));
    }
}

TEST_F(TimeMgrTest, StoredTimesThatDoNotReadBackAreLoggedAndTakeTheirDefaults) {
    // A text that is no date, a day that does not exist and the lowest 64-bit integer. Each of the
    // three keys logs its own error, and the start then runs like a first one.
    for (const char* text : {"yesterday", "2025-02-30 00:00:00", "-9223372036854775808"}) {
        for (const char* key : {"QUIT_GAME_RECORD", "LAST_DATE_TIME", "FIRST_LOGIN_TIME"})
            LocalSave::SetString(key, text);
        Start();
        EXPECT_EQ(log.TakeErrors().size(), 3U) << text;
        EXPECT_EQ(away, 0);
        EXPECT_EQ(TimeMgr::Instance().LogInDay(), 0);
        EXPECT_THAT(bus->Take(), testing::Contains(RefreshDaily));
    }
}

} // namespace
} // namespace lapfield
