/*
 * Checks what time away pays, whether the game was left, restarted or killed. The fixture seeds
 * one world and no gold, so that an hour at a multiple of 1 is worth BASE. Tests let time pass,
 * then compare Reward() or the gold gained by a tap. An uncollected reward carries over, so a test
 * has to collect before it can expect a fresh amount.
 */
#include "economy/offline/OfflineMgr.h"
#include "features/skins/SkinMgr.h"
#include "support/WorldTest.h"

namespace lapfield {
namespace {

constexpr std::int64_t HOUR = 3600;
constexpr const char* COLLECT_ONCE = "Win_CollectWindow/Root/btnClose";

class OfflineTest : public WorldTest {
protected:
    OfflineTest() {
        SetRemoteValues("");
        SeedWorld(0, {.cars = 2, .price = 2});
        SeedGold(0.0);
    }

    static double Reward() { return BigNumber(OfflineMgr::Instance().TotalMoney()).TurnToDoble(); }

    /// What an hour pays at a multiple of 1: 0.075 of 1125 gold, 8 laps a minute and a queue of 4.
    static constexpr double BASE = 0.075 * 1125.0 * 8.0 * 5.0;
};

TEST_F(OfflineTest, EachHourAwayPaysItsOwnBracketAfterLeavingAndAfterARestart) {
    std::string table = "notes\nMinTime\tMaxTime\tMultiple\n";
    // Each row pays double the one before, from 1 up to 256, so a wrong bracket shows in the sum:
    // three hours give 1 + 2 + 4 = 7.
    for (int hour = 0; hour <= 8; ++hour)
        table += fmt::format("{}\t{}\t{}\n", hour, hour + 1, 1 << hour);
    assets.Write("refdata/offline.tsv", table);
    Start();
    EXPECT_FALSE(IsOpen("CollectWindow"));

    // Past the start of the last row, that row counts in full plus all time since its start: 8.1
    // hours give 255 + (1 + 0.1) * 256.
    const std::pair<std::int64_t, double> multiples[] = {
        {HOUR / 2, 0.5},
        {3 * HOUR, 7},
        {3 * HOUR + 1800, 7 + 4},
        {8 * HOUR - 36, 255 - 1.28},
        {8 * HOUR + 360, 255 + 1.1 * 256},
        {100 * HOUR, 255 + 93 * 256},
    };
    for (const auto comeBack : {&Driver::Away, &Driver::Restart}) {
        for (const auto& [seconds, multiple] : multiples) {
            (this->*comeBack)(seconds);
            const double expected = BASE * multiple;
            const double slack = expected * 1e-3; // A start takes a second or two.
            const double reward = Reward();
            EXPECT_NEAR(reward, expected, slack) << seconds;
            Wait(1);
            // Read just before the tap, because laps driven meanwhile also add gold.
            const double before = Gold();
            Tap(COLLECT_ONCE);
            EXPECT_NEAR(Gold() - before, reward, 1.0) << seconds;
            Wait(0.3);
        }
    }
    Restart();
    EXPECT_FALSE(IsOpen("CollectWindow"));
}

TEST_F(OfflineTest, AShortAbsenceOpensNothingAndLeavesAWaitingRewardToBeTripled) {
    Start();
    // Exactly 120 seconds is still short, while 121 opens the window. The negative value is a
    // clock set back.
    for (const std::int64_t seconds : {120, -5000}) {
        Away(seconds);
        EXPECT_FALSE(IsOpen("CollectWindow")) << seconds;
    }
    Away(121);
    ASSERT_TRUE(IsOpen("CollectWindow"));
    Away(5 * HOUR);
    const double reward = Reward();
    Wait(1);
    Tap("Win_CollectWindow/Root/btnCollect");
    Away(30);
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen("CollectWindow"); }, 6));
    EXPECT_NEAR(Gold(), 3 * reward, 2500.0); // Two laps may have paid meanwhile.
}

TEST_F(OfflineTest, AKilledGameCountsNoSecondTwiceAndKeepsAWaitingReward) {
    Seed({{"GET_NEW_SKIN_TIME", 7200.0}});
    Start();
    Wait(200);
    Crash();
    // If the 200 seconds of play counted as well, 230 would pass the limit of 120 and open the
    // window.
    Restart(30);
    EXPECT_FALSE(IsOpen("CollectWindow"));

    Away(HOUR / 2);
    const double waiting = Reward();
    Wait(200);
    Crash();
    Restart(HOUR / 4);
    EXPECT_NEAR(Reward(), 1.5 * waiting, waiting / 100);
    // Play and absence both run this down: 200 + 30 + 200 seconds and then 2700 leave 4070.
    EXPECT_NEAR(SkinMgr::Instance().GetNewTime(), 7200 - 430 - 0.75 * HOUR, 10);
}

TEST_F(OfflineTest, AWaitingRewardOutlastsAnExitAndGrowsByTheNextAbsence) {
    Start();
    Away(HOUR);
    const double hour = Reward();
    Restart();
    ASSERT_TRUE(IsOpen("CollectWindow"));
    Restart(HOUR / 2);
    Away(HOUR / 4);
    Wait(1);
    const double before = Gold();
    Tap(COLLECT_ONCE);
    // The hour, the half and the quarter add up, and the restart without a gap loses nothing.
    EXPECT_NEAR(Gold() - before, 1.75 * hour, 0.01 * hour);
    Restart();
    EXPECT_FALSE(IsOpen("CollectWindow"));
}

TEST_F(OfflineTest, AGapInTheTablePaysNothingAndTheRewardIsAtLeastTwoHundred) {
    assets.Write("refdata/offline.tsv", "notes\nMinTime\tMaxTime\tMultiple\n1\t2\t4\n2\t3\t8\n");
    Start();
    Away(HOUR / 2);
    EXPECT_EQ(Text("Win_CollectWindow/Root/img/gold/txtGold"), "+200");
    Away(2 * HOUR);
    // The first hour has no row and adds nothing; the second adds 4 * 3375 to the 200 already
    // waiting, which makes 13700.
    EXPECT_NEAR(Reward(), 200 + 4 * BASE, 1.0);
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(OfflineTest, AStoredTimeThatIsNoTimeCountsAsNow) {
    // In turn: a word, no text, the lowest 64-bit integer and a number too large for 64 bits.
    for (const char* stored : {"yesterday", "", "-9223372036854775808", "99999999999999999999"}) {
        Seed({{"Last_Save_Time", stored}});
        Start();
        EXPECT_FALSE(IsOpen("CollectWindow")) << stored;
        Quit();
    }
}

} // namespace
} // namespace lapfield
