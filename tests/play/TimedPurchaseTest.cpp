/*
 * Tests the two offers that sell seconds of help for diamonds, the manager and the ultra pass,
 * from the page that sells them to the stored time that runs down. The fixture seeds a well
 * advanced save, and a test's own seeds come later and replace single values of it. OfferTest runs
 * the same purchases for both offers, while the other tests cover what the manager does by itself,
 * the remote settings, and what happens when an offer is switched off or used up.
 */
#include "economy/facilities/SuperManagerMgr.h"
#include "features/orders/OrderMgr.h"
#include "support/BusWatch.h"
#include "support/Heard.h"
#include "support/WorldTest.h"
#include "world/input/PlayerMgr.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

class TimedPurchaseTest : public WorldTest {
protected:
    /// Every tab is reached.
    TimedPurchaseTest() {
        SeedWorld(0, {.cars = 13});
        Seed({{"Teach_Index", 20}, {"Teach_Facilities", 1}});
    }

    // Opens the page from the main screen and gives it half a second to appear before the tab is
    // tapped.
    void OpenPage(int tab) {
        Tap("btnWait");
        Wait(0.5);
        Tap(fmt::format("itemPage[{}]", tab));
    }
};

// What differs between the offers: the paths of the button and the clock, the keys for the
// remaining seconds and for the free first use, and the price in diamonds.
struct Offer {
    std::string name;
    int tab;
    std::string clock;
    std::string timeKey;
    std::string firstKey;
    int price;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Offer.
// Failures then show the name instead of raw bytes.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

class OfferTest : public TimedPurchaseTest, public testing::WithParamInterface<Offer> {};

TEST_P(OfferTest, IsFreeOnceThenCostsDiamondsAndRunsDownOnlyInPlay) {
    const Offer& offer = GetParam();
    const std::string button = offer.name + "Root/btnDiamond";
    SetRemoteValues(R"("super_manager_enable": true, "ultra_enable": true)");
    // Too few cars for an order, whose window the manager would open over the page.
    Seed({{"BottomCarData0", 4}, {"Show_Refit", 0}, {"Show_Manager", 0}, {"Show_Ultra", 0}});
    SeedDiamonds(offer.price - 1);
    Start();
    OpenPage(offer.tab);
    EXPECT_EQ(Text("txtTip"), "Add Time 60 s");
    EXPECT_TRUE(IsShown(button + "/free"));

    Tap(button);
    // The first tap used up the free minute. This one must change neither the time nor the
    // balance.
    Tap(button); // One diamond short.
    EXPECT_EQ(Text(offer.clock), "00:01:00");
    EXPECT_EQ(Text(button + "/cost/txtDiamond"), std::to_string(offer.price));
    EXPECT_EQ(Text("txtTip"), "Add Time 120 s");
    EXPECT_EQ(Diamonds(), offer.price - 1);
    EXPECT_EQ(StoredInt(offer.firstKey), 0);

    Wait(10.5);
    EXPECT_EQ(Text(offer.clock), "00:00:50");
    CurrencyMgr::Instance().AddGold(6.0, GoldType::Diamond);
    Tap(button);
    // 49.5 seconds were left and 120 are added, which makes 169.5, shown rounded up as 02:50. The
    // diamonds went from price - 1 to price + 5, so 5 remain.
    EXPECT_EQ(Text(offer.clock), "00:02:50");
    EXPECT_EQ(Diamonds(), 5.0);

    // The 100 seconds away cost nothing: after one more second of play 168.5 are left, shown as
    // 02:49. Waiting 170 then passes the end, and the stored time stops at exactly zero.
    Restart(100);
    Wait(1);
    EXPECT_EQ(Text(offer.name + "Tip/txtTime"), "02:49");
    Wait(170);
    EXPECT_FALSE(IsShown(offer.name + "Tip"));
    EXPECT_EQ(StoredFloat(offer.timeKey), 0.0);
}

TEST_P(OfferTest, WritesItsSecondsInTheLanguageOfThePage) {
    const Offer& offer = GetParam();
    SetRemoteValues(R"("super_manager_enable": true, "ultra_enable": true)");
    Seed({{"BottomCarData0", 4}, {"Show_Refit", 0}, {"Show_Manager", 0}, {"Show_Ultra", 0}});
    for (const auto& [language, tip] :
         {std::pair{SystemLanguage::Chinese, "增加时间 60 秒"}, std::pair{SystemLanguage::Korean, "시간 추가 60 초"}}) {
        // The language is set before each start. Nothing is bought in between, so both rounds see
        // the free offer of 60 seconds.
        config.language = language;
        Start();
        OpenPage(offer.tab);
        EXPECT_EQ(Text("txtTip"), tip);
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Facilities, OfferTest,
                         testing::Values(Offer{"manager", 2, "imgTimeBG/txtTime", "SUPER_MANAGER_TIME",
                                               "FIRST_SUPER_MGR", 100},
                                         Offer{"ultra", 3, "imgTime/txtTime", "ULTRA_TIME", "FIRST_ULTRA", 200}));

TEST_F(TimedPurchaseTest, TheManagerPlaysTheWholeGameWithoutATap) {
    SetRemoteValues(R"("super_manager_enable": true, "saboteur_enable": true, "saboteur_frequency": 10)");
    Seed({{"Grade", 10}, {"TIP_SABOTEUR", 0}, {"SUPER_MANAGER_TIME", 100.0}, {"Teach_FlyBonus", 1}});
    // Enough gold that no purchase of the manager fails for want of it.
    SeedGold(1e12);
    Start();
    using enum SendType;
    BusWatch<SuperMgrClickRefit, SuperMgrClickData, SuperMgrClickWait, SuperMgrClickLevel, SuperMgrClickFly,
             HideSaboteur>
        bought;
    Heard<SendType::SaboteurDestorySuccess> damages;
    EXPECT_TRUE(WaitUntil([&] { return IsShown("autoClick(Clone)"); }, 1));
    Wait(90);
    // Order and repeats do not matter here, only that each kind of action was taken at least once
    // within the 90 seconds.
    EXPECT_THAT(bought.Take(), testing::IsSupersetOf({SuperMgrClickRefit, SuperMgrClickData, SuperMgrClickWait,
                                                      SuperMgrClickLevel, SuperMgrClickFly, HideSaboteur}));
    EXPECT_EQ(damages.Count(), 0);
    EXPECT_FALSE(OrderMgr::Instance().IsNewOrder());
    EXPECT_TRUE(PlayerMgr::Instance().IsClickLeftSpeedUp() && PlayerMgr::Instance().IsClickRightSpeedUp());

    // Together with the 90 seconds above this passes the 100 that were seeded, so the speed-up
    // must have been let go.
    Wait(13);
    EXPECT_FALSE(PlayerMgr::Instance().IsClickRightSpeedUp()) << "its time is over";
}

TEST_F(TimedPurchaseTest, ThePageListsOnlyWhatIsSwitchedOnAndAsksTheRemotePrice) {
    SetRemoteValues(R"("super_manager_enable": true, "free_fly_enbale": false, "order_enable": true,
                       "super_manager_cost": 7, "super_manager_time": 30)");
    // Zero marks the free use as spent, so the first tap pays the remote price: 10 - 7 leaves 3
    // diamonds, for 30 seconds.
    Seed({{"FIRST_SUPER_MGR", 0}});
    SeedDiamonds(10);
    Start();
    OpenPage(2);
    EXPECT_EQ(Text("managerRoot/txtDes"),
              "Auto upgrades and purchases\nAuto tap screen to speed up\nAuto pick up orders");
    Tap("btnDiamond");
    EXPECT_EQ(Diamonds(), 3.0);
    EXPECT_NEAR(SuperManagerMgr::Instance().TimeLeft(), 30.0f, 0.1f);
}

TEST_F(TimedPurchaseTest, SwitchedOffTheTimesFreezeAndThePassStillTriplesOfflineEarnings) {
    SetRemoteValues(R"("super_manager_enable": false, "ultra_enable": false)");
    Seed({{"SUPER_MANAGER_TIME", 40.0}, {"ULTRA_TIME", 40.0}});
    SeedGold(1e12);
    config.noAds = true;
    Start();
    Wait(5);
    EXPECT_EQ(StoredFloat("SUPER_MANAGER_TIME"), 40.0);
    EXPECT_EQ(StoredFloat("ULTRA_TIME"), 40.0);
    // Thirteen cars are stored as 12. With so much gold a working manager would have bought more.
    EXPECT_EQ(StoredInt("BottomCarData0"), 12);

    Heard<SendType::CollectOffline, int> collected;
    Away(600);
    Wait(1);
    EXPECT_FALSE(IsShown("Win_CollectWindow/Root/btnCollect/imgAD"));
    Tap("Win_CollectWindow/Root/btnCollect");
    // One post with a factor of 3, and no advert asked for on the button.
    EXPECT_EQ(collected.posts, std::vector{std::tuple(3)});
}

TEST_F(TimedPurchaseTest, ThePassFreesNoLevelUpAndNothingOnceItHasRunOut) {
    Seed({{"ULTRA_TIME", 10.0}});
    Start();
    Send::SendMsg<SendType::AddExp>(BigNumber(1e6));
    Send::SendMsg<SendType::OpenLevelCollect>();
    // The pass still has time left here, and the level-up reward asks for an advert all the same.
    Wait(1);
    EXPECT_TRUE(IsShown("Win_CollectWindow/Root/btnCollect/imgAD"));
    Tap("Win_CollectWindow/Root/btnClose");

    // With the second above this exceeds the ten seconds seeded, so the earnings from the time
    // away ask for an advert too.
    Wait(10);
    Away(600);
    Wait(1);
    EXPECT_TRUE(IsShown("Win_CollectWindow/Root/btnCollect/imgAD"));
}

} // namespace
} // namespace lapfield
