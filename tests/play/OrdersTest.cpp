/*
 * Follows timed orders from the offers through picking, counting laps and running out of time to
 * the reward, checking windows, saved text and diamonds on the way. Tests seed orders as JSON or
 * let the game draw them, and mostly start through Begin, which also clears away an offline
 * earnings window. Except where cars really drive, laps are sent as messages by Laps(). Seeds have
 * to be in place before the start.
 */
#include "features/orders/OrderMgr.h"
#include "support/WorldTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace lapfield {
namespace {

using testing::ElementsAre;

constexpr const char* NO_ORDER = R"({"CurOrderType":0,"CurOrderState":0,"taskKey":[],"taskValue":[]})";

// Tests compare this text with the stored text character by character, so key order and spacing
// must match what the game writes. Doubled braces are how fmt prints a single one. In these tests
// state 0 is an offer and state 1 a running order.
std::string OrderJson(int type, int state, std::string_view worlds, std::string_view laps) {
    return fmt::format(R"({{"CurOrderType":{},"CurOrderState":{},"taskKey":[{}],"taskValue":[{}]}})", type, state,
                       worlds, laps);
}

std::string OffersJson(std::string_view offers) {
    return fmt::format(R"({{"target":[{}]}})", offers);
}

/// A player who has reached the orders, with nothing else on that could open a window.
class OrdersTest : public WorldTest {
protected:
    OrdersTest() {
        SetRemoteValues(R"("order_enable": true)");
        SeedWorld(0, {.cars = 12});
        Seed({{"Teach_Index", 15}, {"Teach_Order", 1}});
    }

    /// A Normal order, which pays 40 diamonds.
    void SeedRunning(std::string_view worlds, std::string_view laps, double secondsLeft) {
        Seed({{"ORDER_JSON_NAME", OrderJson(2, 1, worlds, laps)}, {"ORDER_TIME", secondsLeft}});
    }

    void Begin() {
        Start();
        Wait(0.5);
        DismissOfflineEarnings();
    }

    // Does nothing without the window, so it can follow any start or absence, long or short.
    void DismissOfflineEarnings() {
        if (!IsOpen("CollectWindow"))
            return;
        Wait(1);
        Press("Win_CollectWindow/Root/btnClose");
    }

    /// Taps, and lets the windows settle.
    void Press(std::string_view path) {
        Tap(path);
        Wait(0.5);
    }

    // The wait has to outlast the whole ad, since one closed early pays nothing.
    void WatchAd(std::string_view button) {
        Tap(button);
        Wait(6);
    }

    // Stands in for cars finishing laps, so that an order of 50 laps is met without waiting for
    // traffic.
    static void Laps(int worldID, int count) {
        for (; count > 0; --count)
            Send::SendMsg<SendType::TryAddOrderCount>(worldID);
    }

    static OrderMgr& Orders() { return OrderMgr::Instance(); }
    static std::string TaskCount(int index = 0) { return Orders().CurOrderInfo().TaskInfoList().at(index).GetDes(); }
};

TEST_F(OrdersTest, AnOfferIsPickedDrivenAndCollected) {
    Seed({{"ORDER_SHOW_JSON_NAME", OffersJson(OrderJson(1, 0, "0", "9") + "," + OrderJson(3, 0, "0", "3"))}});
    Begin();
    EXPECT_TRUE(IsShown("btnOrder/imgNew"));
    EXPECT_FALSE(IsShown("TopPanel/Order"));

    Press("btnOrder");
    // Index 1 is the second offer, of type 3, whose time is 140 minutes.
    EXPECT_EQ(Text("oderRoot/orders/txtTime[1]"), "02:20:00");
    // Each offer has three task rows, so rows 3 to 5 belong to the second offer. It has one task,
    // and its unused rows show a dash.
    EXPECT_EQ(Text("task/txtValue[3]") + Text("task/txtValue[4]") + Text("task/txtValue[5]"), "3--");
    Press("orders/btnUpgrade[1]");
    EXPECT_THAT(Windows(), ElementsAre("MainWindow", "OrderWindow"));
    EXPECT_FALSE(IsShown("btnOrder/imgNew"));
    EXPECT_EQ(StoredText("ORDER_JSON_NAME"), OrderJson(3, 1, "0", "3"));
    // The picked offer stays in the saved list, now marked as running, while the other is
    // untouched.
    EXPECT_EQ(StoredText("ORDER_SHOW_JSON_NAME"),
              OffersJson(OrderJson(1, 0, "0", "9") + "," + OrderJson(3, 1, "0", "3")));
    Wait(1);
    EXPECT_EQ(Text("time/txtTime"), "Time left: 02:19:59");
    EXPECT_EQ(Text("orderBG/txtTime"), "02:19:59");

    ASSERT_TRUE(WaitUntil([this] { return Text("count/txtCount") == "1/3"; }, 120));
    EXPECT_EQ(Text("orderBG/txtProgress"), "33%");
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("OrderGetRewardWindow"); }, 120));
    Wait(0.5);
    EXPECT_FALSE(IsOpen("OrderWindow"));
    EXPECT_EQ(Text("Win_OrderGetRewardWindow/Root/img/gold/txtGold"), "+60");

    // The second tap lands on a window that has already been answered, and the reward must still
    // be paid only once.
    Tap("Win_OrderGetRewardWindow/Root/btnClose");
    Press("Win_OrderGetRewardWindow/Root/btnClose");
    EXPECT_EQ(Diamonds(), 60);
    EXPECT_FALSE(IsShown("TopPanel/Order"));
    EXPECT_EQ(StoredText("ORDER_JSON_NAME"), NO_ORDER);
    // The lap count has to go back to zero with the order, or the next one for this world would
    // start part way.
    EXPECT_EQ(StoredText("NUMBER_KEYORDER_TASK_0"), "0");
    EXPECT_EQ(Orders().OrderShowInfoList().size(), 3u);
}

TEST_F(OrdersTest, NewOffersKeepToTheirSlotsAndShareTheLapsAmongTheLowestWorlds) {
    for (int world = 1; world <= 3; ++world)
        SeedWorld(world, {.cars = 2 * world + 1});
    SetRemoteValues(R"("order_enable": true, "order_cost_multiplier": 0.5)");
    Begin();
    const auto first = StoredText("ORDER_SHOW_JSON_NAME");
    Press("btnOrder");
    WatchAd("Root/btnNew");
    EXPECT_NE(StoredText("ORDER_SHOW_JSON_NAME"), first);
    EXPECT_EQ(Text("task/txtValue"), BigNumber(Orders().OrderShowInfoList()[0]->taskValue[0]).ToRoundString());

    std::array<std::set<int>, 3> types;
    std::set<std::vector<int>> worlds;
    // The draws are random, and the checks below need each allowed type and world list to turn up
    // at least once, hence the many rounds.
    for (int draw = 0; draw < 60; ++draw) {
        Send::SendMsg<SendType::NewOrder>();
        for (int slot = 0; slot < 3; ++slot) {
            const OrderShowInfo& offer = *Orders().OrderShowInfoList().at(slot);
            const int type = static_cast<int>(offer.CurOrderType);
            types[slot].insert(type);
            worlds.insert(offer.taskKey);
            const int last = offer.taskKey.back();
            // Types 1 to 4 last 40, 90, 140 and 190 minutes. The laps follow from that time,
            // halved by the multiplier set above and split evenly among the worlds, which run from
            // 0 to the last. If the last world counted 8 a minute, type 2 over two worlds would
            // ask for 90 * 8 / 2 / 2 = 180 there.
            const int minutes = 50 * type - 10;
            ASSERT_EQ(offer.taskValue.back(),
                      minutes * WorldMgr::Instance().GetWorldCarMinCount(last) / 2 / (last + 1));
        }
    }
    EXPECT_THAT(types, ElementsAre(ElementsAre(1, 2), ElementsAre(1, 2, 3), ElementsAre(3, 4)));
    EXPECT_THAT(worlds, ElementsAre(ElementsAre(0), ElementsAre(0, 1), ElementsAre(0, 1, 2)));
}

TEST_F(OrdersTest, TheBadgeFollowsTheUnmetTasksAndAnAdDoublesTheReward) {
    SeedWorld(1, {});
    // The third task asks for no laps, so it counts as met from the start.
    SeedRunning("0,1,2", "4,10,0", 500);
    Begin();
    Laps(0, 1);
    Laps(1, 3);
    // World 5 is not part of the order, so these laps must change nothing.
    Laps(5, 9);
    Send::SendMsg<SendType::ChooseStation>(1);
    // The badge shows the task of the chosen station: 3 of 10 laps here, 1 of 4 after the switch
    // to station 0.
    EXPECT_EQ(Text("orderBG/txtProgress"), "30%");
    Send::SendMsg<SendType::ChooseStation>(0);
    EXPECT_EQ(Text("orderBG/txtProgress"), "25%");
    EXPECT_EQ(StoredText("NUMBER_KEYORDER_TASK_0"), "1");
    EXPECT_EQ(Orders().CurOrderInfo().TaskInfoList()[2].GetProgress(), 1.0f);

    // Nine more laps stop at the target of 4. With its own task met, station 0 now shows the unmet
    // task of world 1, at 30%.
    Laps(0, 9);
    EXPECT_EQ(TaskCount(0) + " " + TaskCount(1), "4/4 3/10");
    EXPECT_EQ(Text("orderBG/txtProgress"), "30%");
    Laps(1, 7);
    Press("Order/getReward");
    Tap("Win_OrderGetRewardWindow/Root/btnCollect");
    Wait(1);
    // Leaving the ad early pays nothing but keeps the reward, so the second try can still double
    // 40 to 80.
    Press("HouseAd/btnClose");
    EXPECT_EQ(Diamonds(), 0);
    Wait(4);
    WatchAd("Win_OrderGetRewardWindow/Root/btnCollect");
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_THAT(Windows(), ElementsAre("MainWindow"));
}

TEST_F(OrdersTest, AnOrderOutOfTimeIsExtendedByAnHourOrGivenUp) {
    SeedRunning("0", "900", 3);
    Begin();
    Press("Order/orderBG");
    Wait(3);
    EXPECT_THAT(Windows(), ElementsAre("MainWindow", "OrderOutTimeWindow"));
    EXPECT_EQ(Text("addTime/txtTime"), "60min");
    Press("Win_OrderOutTimeWindow/Root/btnClose");
    Away(200);
    DismissOfflineEarnings();

    Press("Order/addTime");
    Tap("btnAddTime");
    // Waiting for the window, not for a fixed time, reads the clock as soon as the hour is
    // granted, which the narrow tolerance below needs.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("OrderWindow"); }, 6));
    EXPECT_NEAR(Orders().OrderTime(), 3600, 0.05);
    Laps(0, 5);

    // Longer than the 3600 seconds left, so the stored time must stop at zero and not go negative.
    Restart(4000);
    Wait(0.5);
    DismissOfflineEarnings();
    EXPECT_EQ(StoredFloat("ORDER_TIME"), 0.0);
    Press("btnOrder");
    Press("btnCancel");
    EXPECT_THAT(Windows(), ElementsAre("MainWindow", "OrderSelectWindow"));
    Press("orders/btnUpgrade");
    // The five laps driven for the abandoned order must not count towards the new one.
    EXPECT_THAT(TaskCount(), testing::StartsWith("0/"));
    EXPECT_EQ(Diamonds(), 0);
}

// The order starts with no time left and is met while the window asks what to do. Either answer
// must lead to the reward, and the two rounds of 40 diamonds add up to 80 across the quits.
TEST_F(OrdersTest, AnOrderMetBehindTheOutOfTimeWindowKeepsItsReward) {
    for (const char* answer : {"btnAddTime", "btnCancel"}) {
        SeedRunning("0", "50", 0);
        Begin();
        Press("btnOrder");
        Laps(0, 50);
        WatchAd(answer);
        EXPECT_THAT(Windows(), ElementsAre("MainWindow", "OrderGetRewardWindow")) << answer;
        Press("Win_OrderGetRewardWindow/Root/btnClose");
        Quit();
    }
    Start();
    EXPECT_EQ(Diamonds(), 80);
}

TEST_F(OrdersTest, EachAbsenceIsTakenOffOnce) {
    SeedRunning("0", "900", 5000);
    Start();
    Away(300);
    // Both messages follow an absence that has already been taken off, so neither may take the 300
    // seconds off again.
    Send::SendMsg<SendType::FocusOn>();
    Send::SendMsg<SendType::CheckOffline>(std::nullopt);
    EXPECT_NEAR(Orders().OrderTime(), 4700, 1.5);
    Restart(200);
    EXPECT_NEAR(Orders().OrderTime(), 4500, 2.5);

    Wait(30);
    Crash();
    Restart(100);
    // 4500 less 30 seconds of play and 100 of absence is 4370.
    EXPECT_NEAR(Orders().OrderTime(), 4370, 4) << "neither the 200 s nor the 30 s of play come off again";
    Away(-1000);
    EXPECT_NEAR(Orders().OrderTime(), 4370, 4) << "a clock set back adds no time";
}

TEST_F(OrdersTest, ACrashNeitherLosesAnOrderNorPaysItAgain) {
    Seed({{"ORDER_SHOW_JSON_NAME", OffersJson(OrderJson(4, 0, "0", "20"))}});
    Begin();
    Press("btnOrder");
    Press("orders/btnUpgrade");
    Laps(0, 7);
    // Gives the laps one second to reach the save, since the crash comes without an orderly exit.
    Wait(1);
    Crash();
    Begin();
    Press("Order/orderBG");
    EXPECT_EQ(Text("count/txtCount"), "7/20");

    Laps(0, 13);
    Restart();
    Wait(0.5);
    Press("Order/getReward");
    Press("Win_OrderGetRewardWindow/Root/btnClose");
    const auto offers = StoredText("ORDER_SHOW_JSON_NAME");
    Wait(1);
    // The reward and the new offers must already be stored by now. Otherwise the restart would
    // bring back the paid order or draw other offers.
    Crash();
    Start();
    EXPECT_TRUE(Orders().IsNewOrder());
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(StoredText("ORDER_SHOW_JSON_NAME"), offers);
}

TEST_F(OrdersTest, UnreadableOrdersAreLoggedAndLeaveNoLaps) {
    // In turn: cut off JSON, a list in place of an object, a type and a state out of range, world
    // 8, fewer lap counts than worlds, a world named twice, and no tasks at all.
    for (const std::string& damaged :
         {std::string("{\"CurOrderType\":2,"), std::string("[]"), OrderJson(5, 1, "0", "9"), OrderJson(2, -1, "0", "9"),
          OrderJson(2, 1, "8", "9"), OrderJson(2, 1, "0,1", "9"), OrderJson(2, 1, "0,0", "9,9"),
          OrderJson(2, 1, "", "")}) {
        SCOPED_TRACE(damaged);
        Seed({{"ORDER_JSON_NAME", damaged}, {"ORDER_SHOW_JSON_NAME", OffersJson(damaged)}});
        // Leftover laps for one world inside and one outside most of these orders; both must be
        // cleared. They are read back below with NUMBER_KEY in front.
        SeedNumber("ORDER_TASK_0", 7);
        SeedNumber("ORDER_TASK_6", 7);
        Start();
        // One error for the running order and one for the offers.
        EXPECT_EQ(log.TakeErrors().size(), 2u);
        EXPECT_EQ(StoredText("ORDER_JSON_NAME"), NO_ORDER);
        EXPECT_EQ(Orders().OrderShowInfoList().size(), 3u);
        EXPECT_EQ(StoredText("NUMBER_KEYORDER_TASK_0"), "0");
        EXPECT_EQ(StoredText("NUMBER_KEYORDER_TASK_6"), "0");
        Quit();
    }
}

TEST_F(OrdersTest, AnOrderThatAsksForNoLapsIsMetAtOnce) {
    SetRemoteValues(R"("order_enable": true, "order_cost_multiplier": -1)");
    Begin();
    Press("btnOrder");
    // No lap is sent here: picking the order is enough to reach the reward.
    Press("orders/btnUpgrade");
    EXPECT_THAT(Windows(), ElementsAre("MainWindow", "OrderGetRewardWindow"));
}

TEST_F(OrdersTest, TheSuperManagerStartsOneOrderPastTheGate) {
    SeedWorld(0, {.cars = 10});
    Seed({{"Teach_Order", 0}}); // A car short of the orders, which have not come yet.
    Begin();
    // Listens from before the first automatic run, so the single click expected at the end also
    // proves that the run before the gate made none.
    const Heard<SendType::SuperMgrClickOrder> clicks;
    Orders().AutoRunData();
    EXPECT_TRUE(Orders().IsNewOrder());

    Buy(*BottomDataMgr::Instance().GetCurDatas().carData);
    Wait(2.5); // The step's delay, after which its button slides in.
    Press("btnOrder");
    Orders().AutoRunData();
    const auto running = StoredText("ORDER_JSON_NAME");
    // With an order running, neither another automatic run nor a direct choice of any offer may
    // replace it.
    Orders().AutoRunData();
    for (const auto& offer : Orders().OrderShowInfoList())
        Send::SendMsg<SendType::SelectOrder>(offer.get());
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(StoredText("ORDER_JSON_NAME"), running);
    EXPECT_TRUE(IsOpen("OrderWindow"));
    EXPECT_FALSE(IsOpen("OrderSelectWindow"));
}

} // namespace
} // namespace lapfield
