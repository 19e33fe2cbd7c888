/*
 * Drives the world list window by taps on a running game and checks the windows, texts, gold and
 * stored keys that result. The fixture seeds a common start, each test adds its own keys before
 * Start(), and OpenList() then opens the window. Waits are part of the checks, since some windows
 * open and close on timers.
 */
#include "economy/level/GradeMgr.h"
#include "support/WorldTest.h"

namespace lapfield {
namespace {

class WorldListTest : public WorldTest {
protected:
    WorldListTest() {
        SetRemoteValues("");
        SeedWorld(0, {.cars = 8});
        Seed({{"Road0", 3}, {"Teach_Index", 10}});
    }

    void OpenList() {
        // A failed ASSERT leaves only this helper, so the calling test would go on without the
        // list.
        ASSERT_TRUE(WaitUntil([this] { return IsShown("btnWorld"); }, 5));
        Wait(0.7);
        Tap("btnWorld");
        Wait(0.4);
    }
};

TEST_F(WorldListTest, TheFirstLookEndsByItselfAndBringsAGiftOnce) {
    Seed({{"Grade", 25}});
    Start();
    OpenList();
    EXPECT_EQ(AllShown("btnStation/lock").size(), 7u);
    EXPECT_EQ(Text("imgLock/Locked"), "LV 50");
    // With the 0.4 s in OpenList() the window is still open about 4.8 s after the tap and gone 0.7
    // s later.
    Wait(4.4);
    EXPECT_TRUE(IsOpen("StationWindow"));
    Wait(0.7);
    EXPECT_FALSE(IsOpen("StationWindow"));
    EXPECT_EQ(Text("Win_WorldTipWindow/Root/img/txtDes"), "Unlock the next world progress 49%");

    const double before = Gold();
    Tap("Win_WorldTipWindow/Root/btnSure");
    // The second tap must pay nothing: two gifts would add 20,000, far outside the tolerance of
    // 100, which leaves room for laps earned meanwhile.
    Tap("Win_WorldTipWindow/Root/btnSure");
    EXPECT_NEAR(Gold() - before, 10'000.0, 100.0);

    Restart();
    OpenList();
    Wait(6);
    Tap("Win_StationWindow/Root/btnClose");
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainWindow"});
}

TEST_F(WorldListTest, AWorldIsBoughtAndLeftAgainByTapsAndTheTipIsKeptForLater) {
    Seed({{"Grade", 50}});
    SeedGold(5000.0);
    Start();
    OpenList();
    EXPECT_EQ(Text("unlock/txtCost"), "$10K");
    // 5,000 gold does not pay $10K and world 2 is locked, so neither tap may change the world.
    Tap("unlock/btnUnlock");
    Tap("content/btnStation[2]");
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 0);

    CurrencyMgr::Instance().AddGold(5000.0, GoldType::Gold);
    Step();
    Tap("unlock/btnUnlock");
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
    // The price has been taken: what is left of at least 10,000 is below 1,000.
    EXPECT_LT(Gold(), 1000.0);
    Wait(6);
    EXPECT_EQ(Windows(), std::vector<std::string>{"MainWindow"});

    OpenList();
    EXPECT_EQ(Shown("unlock/imgChoose").Parent()->Parent(), &Shown("content/btnStation[1]"));
    Tap("content/btnStation[1]");
    EXPECT_TRUE(IsOpen("StationWindow"));
    Tap("content/btnStation[0]");
    EXPECT_FALSE(IsOpen("StationWindow"));
    EXPECT_EQ(StoredInt("Station_Index"), 0);
    EXPECT_EQ(StoredInt("Map_Win_Close"), std::nullopt);
}

TEST_F(WorldListTest, AWiderRoadIsAnnouncedOnceWhenItsWorldIsOnScreen) {
    SeedWorld(1, {});
    Seed({{"Grade", 64}, {"RefitStreet Lights1", 1}});
    Start();
    // World 1's road widens here while world 0 is on screen, so the announcement has to wait for
    // TryChoose().
    GradeMgr::Instance().SetCurGrade(65);
    Wait(20); // Its cars and passengers ask for the new road.
    EXPECT_FALSE(IsOpen("UnlockWindow"));

    World(1).TryChoose();
    Wait(0.4);
    EXPECT_EQ(Text("Root/content/txtDes"), "Unlock a new road!");
    EXPECT_TRUE(IsShown("1004/level2/step1"));
    Tap(0.5f, 0.95f);
    World(0).TryChoose();
    World(1).TryChoose();
    EXPECT_FALSE(IsOpen("UnlockWindow"));

    GradeMgr::Instance().SetCurGrade(80);
    EXPECT_TRUE(IsOpen("UnlockWindow"));
    EXPECT_TRUE(IsShown("1004/level3/step1"));
}

TEST_F(WorldListTest, TheGiftOutlastsAnExitAndItsProgressStopsAtAHundred) {
    Seed({{"Grade", 104}});
    Start();
    OpenList();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("WorldTipWindow"); }, 6));
    // The gift was not taken, so its window must come back without the list being opened.
    Restart();
    EXPECT_EQ(Text("Win_WorldTipWindow/Root/img/txtDes"), "Unlock the next world progress 100%");
}

} // namespace
} // namespace lapfield
