/*
 * Drives the cheat window that repeated taps on the level label open, and checks its buttons by
 * their effect on the save, the HUD and the log window. The debug option is set before Start, and
 * tests reach the window through TapLevel. The last test wipes the save, which ends the game, so
 * it has to boot again before looking at what is stored.
 */
#include "engine/core/Log.h"
#include "features/orders/OrderMgr.h"
#include "playtest/ObjectQuery.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

namespace lapfield {
namespace {

class DebugWindowTest : public WorldTest {
protected:
    DebugWindowTest() {
        config.debug = true;
        // Puts an order under way, so the order buttons have one to time out and to complete.
        Seed({{"Teach_Index", 15},
              {"ORDER_JSON_NAME", R"({"CurOrderType":1,"CurOrderState":1,"taskKey":[0],"taskValue":[99]})"},
              {"ORDER_TIME", 500.0}});
    }

    void TapLevel(int times) {
        for (; times > 0; --times)
            Tap("levelProgress/txtLevel");
        Wait(0.5);
    }
};

TEST_F(DebugWindowTest, OpensAtEveryFifthTapAndOnlyWithTheOption) {
    Start();
    // The second round shows that the tap count begins again after the window has opened: four
    // more taps do nothing and the fifth opens it.
    for (int round = 0; round < 2; ++round) {
        TapLevel(4);
        EXPECT_FALSE(IsOpen("CheatWindow"));
        TapLevel(1);
        Tap("Win_CheatWindow/Root/btnClose");
        Wait(0.5);
    }
    config.debug = false;
    Restart();
    TapLevel(10);
    EXPECT_FALSE(IsOpen("CheatWindow"));
}

TEST_F(DebugWindowTest, HandsOutLevelsMoneyAndOrderResults) {
    Start();
    TapLevel(5);
    Tap("btnLevelUp10");
    Tap("btnAddGold");
    Tap("btnAddSuperGold");
    EXPECT_EQ(StoredInt("Grade"), 11);
    // The 45 gold a fresh game starts with plus 100,000 handed out here.
    EXPECT_DOUBLE_EQ(Gold(), 100'045);
    EXPECT_TRUE(CurrencyMgr::Instance().SuperGold().ExactEquals(5000.0));

    Tap("btnOrderOutTime");
    EXPECT_TRUE(IsShown("Order/addTime"));
    Tap("btnOrderComplete");
    EXPECT_TRUE(IsShown("Order/getReward"));
}

TEST_F(DebugWindowTest, TheLogOpensAtItsNewestLineAndScrolls) {
    Start();
    TapLevel(5);
    for (int i = 0; i < 50; ++i)
        Log::Info("line {}", i);
    Tap("btnLog");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("CheatWindow"));

    const std::string newest = fmt::format("line/txtLine[{}]", AllShown("line/txtLine").size() - 1);
    const auto isInView = [&] {
        const Rect view = ObjectQuery::ScreenRect(Shown("Win_LogWindow/Root/SR"));
        return view.Contains(ObjectQuery::ScreenRect(Shown(newest)).Centre());
    };
    EXPECT_EQ(Text(newest), "line 49");
    EXPECT_TRUE(isInView());
    // Heights count from the top of the screen, so this pulls the list down towards older lines.
    Drag({0.5f, 0.4f}, {0.5f, 0.7f});
    EXPECT_FALSE(isInView());
}

TEST_F(DebugWindowTest, TheWipeQuitsAndTheNextStartIsAFreshInstall) {
    Seed({{"Grade", 9}});
    SeedGold(777);
    Start();
    TapLevel(5);
    Tap("btnClear");
    ASSERT_FALSE(IsRunning());

    Boot();
    // Looks at the save before the restart below, which checks the fresh state in play: 45 gold,
    // not the seeded 777.
    for (const char* key : {"ORDER_JSON_NAME", "ORDER_SHOW_JSON_NAME", "ORDER_TIME", "QUIT_GAME_RECORD", "Grade"})
        EXPECT_FALSE(Stored(key)) << key;
    Restart();
    EXPECT_EQ(Gold(), 45);
    EXPECT_TRUE(OrderMgr::Instance().IsNewOrder());
}

} // namespace
} // namespace lapfield
