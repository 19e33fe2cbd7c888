/*
 * Plays the game's economy from a new or seeded save and checks gold, experience, upgrades and the
 * offers that interrupt them. A test seeds stored values before Start, acts by taps, messages or
 * direct calls to the managers, and compares balances, texts on screen and logged events, in some
 * cases after a Restart. Laps go on paying while time passes, so exact gold checks either come
 * early or read the balance right around the payment.
 */
#include "economy/currency/CurrencyMgr.h"
#include "economy/level/GradeMgr.h"
#include "economy/upgrades/BottomDataMgr.h"
#include "support/Heard.h"
#include "support/PlayTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lapfield {
namespace {

constexpr const char* SPEED_BUTTON = "content/btnBottom[0]";

/// The first lap pays some five seconds after the start; until then only the test changes the gold.
class EconomyTest : public PlayTest {
protected:
    static BottomDatas Upgrades(int world = 0) { return BottomDataMgr::Instance().GetDatas(world); }

    // Adds a whole threshold, so the level is full whatever progress it had; the button tapped
    // next is not shown for a level that is only partly filled.
    void OpenLevelReward() {
        Send::SendMsg<SendType::AddExp>(BigNumber(GradeMgr::Instance().MaxExp()));
        Tap("Head/btnLevel");
        Wait(1);
    }

    /// Starts with five paid speed levels, and taps until a purchase is diverted.
    void StartWithOffer() {
        Seed({{"Teach_Bottom", 1}, {"BottomSpeedData_SUPER_UPGRADE_LEVEL_0", 5}});
        Start();
        SetGold(1e6);
        // Which tap meets the offer is not fixed here, so the tests read the level afterwards.
        // Twelve taps bound the loop in case no offer comes.
        for (int taps = 0; taps < 12 && !IsOpen("SuperUpgradeWindow"); ++taps)
            Tap(SPEED_BUTTON);
        Wait(1);
    }
};

TEST_F(EconomyTest, ABalancePaysExactlyWhatItHoldsAndAnnouncesOnlyItsOwnChanges) {
    Start();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    Heard<SendType::GoldChange> goldChanges;
    Heard<SendType::DiamondChange> diamondChanges;

    // A new game holds 45 gold. Zero and negative additions change nothing and 46 is one more than
    // can be paid, so none of these calls may announce a change.
    currency.AddGold(0.0, GoldType::Gold);
    currency.AddGold(-5.0, GoldType::Gold);
    EXPECT_FALSE(currency.MinusGold(46.0, GoldType::Gold));
    EXPECT_FALSE(currency.MinusGold(1.0, GoldType::Diamond));
    EXPECT_EQ(Gold(), 45.0);
    EXPECT_EQ(goldChanges.Count(), 0);

    // The whole balance may be spent, down to 0. Diamonds are a balance of their own with their
    // own message, so each listener counts one change.
    EXPECT_TRUE(currency.MinusGold(45.0, GoldType::Gold));
    currency.AddGold(2500.0, GoldType::Diamond);
    EXPECT_EQ(goldChanges.Count(), 1);
    EXPECT_EQ(diamondChanges.Count(), 1);

    // An empty balance has to be stored as 0, or the new game's 45 gold would come back here.
    Restart();
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_EQ(CurrencyMgr::Instance().SuperGold().TurnToDoble(), 2500.0);
}

TEST_F(EconomyTest, TheThresholdGrowsByEachNewLevelsRise) {
    SeedNumber("Max_Exp", 0.0);
    Start();
    GradeMgr& grade = GradeMgr::Instance();
    // The thresholds add up: level 2 raises 130 by 1,210 to 1,340, and level 3 raises that by
    // 4,990 to 6,330.
    for (const double threshold : {130, 1340, 6330, 25900, 26930, 28140, 32050}) {
        EXPECT_NEAR(grade.MaxExp().TurnToDoble(), threshold, 1e-6) << "level " << grade.CurGrade();
        grade.SetCurGrade(grade.CurGrade() + 1);
    }
    // The seven passes above took the level from 1 to 8. Measuring the difference keeps the sum
    // built up so far out of the check.
    const double before = grade.MaxExp().TurnToDoble();
    grade.SetCurGrade(50);
    EXPECT_NEAR(grade.MaxExp().TurnToDoble() - before, 9'900'130, 1.0);
}

TEST_F(EconomyTest, ALevelUpIsCollectedOnceOrThreeTimesThroughAnAd) {
    Start();
    Send::SendMsg<SendType::AddExp>(BigNumber(50.0));
    // A new game already has 30 experience, so 50 more make 80 of the 130.
    EXPECT_NEAR(GradeMgr::Instance().GradeProgress(), 80.0 / 130.0, 1e-6);
    EXPECT_FALSE(IsShown("Head/btnLevel"));

    OpenLevelReward();
    EXPECT_EQ(Text("Win_CollectWindow/Root/img/gold/txtGold"), "+18");
    Tap("Win_CollectWindow/Root/btnClose");
    Tap("Win_CollectWindow/Root/btnClose"); // While it fades.
    // Two taps on the closing button, one payment: 45 + 18 = 63.
    EXPECT_NEAR(Gold(), 45 + 18, 1e-6);
    EXPECT_EQ(Text("txtLevel"), "Level 2");
    // 30 + 50 + 130 = 210 experience met a threshold of 130, and the surplus of 80 is not carried
    // into level 2.
    EXPECT_EQ(GradeMgr::Instance().GradeProgress(), 0.0f);

    Wait(1);
    OpenLevelReward();
    Tap("Win_CollectWindow/Root/btnCollect");
    double goldBefore = Gold();
    // Laps pay while the ad runs. Stepping singly leaves in goldBefore the balance just before the
    // step that closed the window, so the difference is the tripled reward of 54 alone.
    for (int step = 0; step < 600 && IsOpen("CollectWindow"); ++step) {
        goldBefore = Gold();
        Step();
    }
    EXPECT_NEAR(Gold() - goldBefore, 3 * 18, 1e-6);

    Restart();
    EXPECT_EQ(Text("txtLevel"), "Level 3");
    std::vector<EventParams> logged;
    // An event can go to more than one service; counting only Analytics gives one entry a level.
    // LevelReward tells a plain collection (1) from one through an ad (2), and the restart adds no
    // entry.
    for (const ReportedEvent& event : Events("level")) {
        if (event.to == EventService::Analytics)
            logged.push_back(event.params.value_or(EventParams()));
    }
    EXPECT_EQ(logged, (std::vector<EventParams>{{{"Levelkey", "1"}},
                                                {{"Levelkey", "2"}, {"LevelReward", "1"}},
                                                {{"Levelkey", "3"}, {"LevelReward", "2"}}}));
}

TEST_F(EconomyTest, ALevelThatTheManagerTookWhileTheWindowStoodOpenIsNotPaidAgain) {
    Start();
    OpenLevelReward();
    // Takes the level that the open window still offers. The tap on btnClose below then has
    // nothing left to pay.
    GradeMgr::Instance().AutoRunData();
    const double paidByTheManager = Gold();
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);

    Tap("Win_CollectWindow/Root/btnClose");
    Wait(1);
    // The equality needs the test to stay short: about two seconds are waited in all, so no lap
    // has paid yet.
    EXPECT_EQ(Gold(), paidByTheManager);
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);
}

TEST_F(EconomyTest, UpgradesFollowTheirCurvesUpToTheirMaximum) {
    // Speed starts one level below its maximum of 30, and cars at their maximum of 23, which shows
    // as x24. The negative level is logged and taken as 0.
    Seed({{"BottomSpeedData0", 29}, {"BottomPriceData0", 2}, {"BottomCarData0", 23}, {"BottomCarData1", -4}});
    Start();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("The stored BottomCarData1 is -4")));
    SetGold(1e12);
    EXPECT_NEAR(Upgrades().speedData->GetCost().TurnToDoble(), 2'970'000, 1e-3);
    EXPECT_NEAR(Upgrades(2).speedData->GetCost().TurnToDoble(), 132e6, 10.0);
    EXPECT_EQ(Upgrades().priceData->GetAttribute(), 25.0f);
    EXPECT_EQ(Upgrades(1).carData->GetCostDes(), "$99K");
    EXPECT_FALSE(Upgrades(1).carData->TryUpgrade(true)) << "its world is not on screen";

    EXPECT_EQ(Upgrades().carData->GetAttributeDes(), "x24");
    EXPECT_EQ(Upgrades().carData->GetCostDes(), "Max");
    EXPECT_FALSE(Upgrades().carData->TryUpgrade(false));
    // The reward is worth three levels, but 29 + 3 = 32 is cut to the maximum of 30.
    Upgrades().speedData->RewardSuperUpgrade();
    EXPECT_EQ(StoredInt("BottomSpeedData0"), 30);
}

TEST_F(EconomyTest, AutomaticPlayBuysCarsFirstAndTakesOneLevelAtATime) {
    Start();
    // Enough for exactly one car level and one speed level, which leaves 0; each purchase flashes
    // once.
    SetGold(90 + 110);
    Heard<SendType::CreateAutoClickEffect> flashes;
    BottomDataMgr::Instance().AutoRunData();
    EXPECT_EQ(Upgrades().carData->DataLevel(), 1);
    EXPECT_EQ(Upgrades().speedData->DataLevel(), 1);
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_EQ(flashes.Count(), 2);

    // A million is far beyond the threshold of 130, yet the second AutoRunData finds no further
    // level to take.
    Send::SendMsg<SendType::AddExp>(BigNumber(1e6));
    GradeMgr::Instance().AutoRunData();
    GradeMgr::Instance().AutoRunData();
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);
    EXPECT_GT(Gold(), 0.0);
}

TEST_F(EconomyTest, TheOfferWaitsForFivePaidLevelsAndSparesTheTutorialsCars) {
    Start();
    SetGold(1e9);
    // All 29 purchases (5 + 14 + 10) must go through. One check at the end is enough, since
    // nothing here would close an offer that had opened.
    for (int level = 0; level < 5; ++level)
        EXPECT_TRUE(Upgrades().priceData->TryUpgrade(false));
    for (int level = 0; level < 14; ++level)
        EXPECT_TRUE(Upgrades().carData->TryUpgrade(false));
    for (int level = 5; level < 15; ++level)
        EXPECT_TRUE(Upgrades().priceData->TryUpgrade(true));
    EXPECT_FALSE(IsOpen("SuperUpgradeWindow"));
}

TEST_F(EconomyTest, TheOffersAdGivesThreeLevelsForNothing) {
    StartWithOffer();
    const int level = Upgrades().speedData->DataLevel();
    const double gold = Gold();
    Tap("Win_SuperUpgradeWindow/Root/btnAD");
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen("SuperUpgradeWindow"); }, 10));
    EXPECT_EQ(Upgrades().speedData->DataLevel(), level + 3);
    // Not an equality, because laps may pay during the ad; what counts is that the three levels
    // cost nothing.
    EXPECT_GE(Gold(), gold);
    EXPECT_EQ(StoredInt("BottomSpeedData_SUPER_UPGRADE_LEVEL_0"), 0);
}

TEST_F(EconomyTest, RefusingTheOfferBuysOneLevelOnlyIfItCanStillBePaid) {
    StartWithOffer();
    const BottomDataInfo& speed = *Upgrades().speedData;
    const int level = speed.DataLevel();
    // Exactly the price of one level, so a purchase shows both as a higher level and as an empty
    // balance.
    SetGold(speed.GetCost().TurnToDoble());
    Tap("btnNoThank");
    EXPECT_EQ(speed.DataLevel(), level + 1);
    EXPECT_EQ(Gold(), 0.0);

    // Brings the offer back by message once the gold is spent. Refusing it now must close the
    // window without a purchase.
    Send::SendMsg<SendType::ShowSuperUpgrade>(DataType::Speed);
    Wait(1);
    Tap("btnNoThank");
    EXPECT_EQ(speed.DataLevel(), level + 1);
    EXPECT_FALSE(IsOpen("SuperUpgradeWindow"));
}

TEST_F(EconomyTest, AnAdPaysTheRewardItWasWatchedForThoughTheWindowWasRefilled) {
    Start();
    OpenLevelReward();
    Tap("Win_CollectWindow/Root/btnCollect");
    // The return comes while the ad runs and fills the same window with the offline reward. The ad
    // must still grant level 2, the reward it was started for.
    Away(600);
    ASSERT_TRUE(WaitUntil([] { return GradeMgr::Instance().CurGrade() == 2; }, 6));
    EXPECT_TRUE(IsOpen("CollectWindow"));
    EXPECT_EQ(Text("Win_CollectWindow/Root/BG/txtTitle"), "Welcome Back");
}

TEST_F(EconomyTest, OnlyClosingALevelUpOffersAnInterstitial) {
    Seed({{"RateCountKey", 1}});
    Start();
    Away(600);
    Wait(121); // The interstitials' pacing, which the return restarted.
    ASSERT_TRUE(IsOpen("CollectWindow"));
    // This closes the offline reward. The pacing has run out by now, so only the kind of reward
    // can hold the interstitial back; the level-up below shows that one was ready.
    Tap("Win_CollectWindow/Root/btnClose");
    EXPECT_TRUE(Events("Impression_inter").empty());

    Wait(1);
    OpenLevelReward();
    Tap("Win_CollectWindow/Root/btnClose");
    EXPECT_EQ(Events("Impression_inter").size(), 2u) << "one for each service";
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);
}

TEST_F(EconomyTest, AbsurdStoredLevelsAreHeldWithinBounds) {
    // Each row is the stored value, then the upgrade level and player level it is held to. -7
    // becomes 0 and 1, and the largest int becomes 1000 and 4000, with one logged error for each
    // of the two keys.
    for (const auto& [stored, upgradeLevel, grade] : {std::tuple(-7, 0, 1), std::tuple(2'147'483'647, 1000, 4000)}) {
        Seed({{"BottomPriceData0", stored}, {"Grade", stored}});
        Start();
        EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(
                                          testing::HasSubstr(fmt::format("The stored BottomPriceData0 is {},", stored)),
                                          testing::HasSubstr(fmt::format("The stored Grade is {},", stored))));
        EXPECT_EQ(Upgrades().priceData->DataLevel(), upgradeLevel);
        EXPECT_EQ(GradeMgr::Instance().CurGrade(), grade);
        Quit();
    }
}

} // namespace
} // namespace lapfield
