/*
 * Plays the facilities window and its refits, from the button at the station through the purchase
 * to the model that grows in the world. The fixture seeds a save in which the refits' tab is open,
 * and its helpers open the window, find a refit's row and buy a level; single tests seed over that
 * before Start. Later tests cover what refits do to cars and the balloon, what automatic play
 * buys, and whether the refit tables agree with the models. Purchases and windows are animated, so
 * short waits separate the taps.
 */
#include "economy/facilities/FacilitiesWindow.h"
#include "economy/level/GradeMgr.h"
#include "economy/refits/RefRefit.h"
#include "economy/refits/RefitMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPool.h"
#include "framework/storage/LocalAssetMgr.h"
#include "services/ads/Admanager.h"
#include "support/WorldTest.h"
#include "world/paths/PathItemView.h"
#include "world/paths/PathMgr.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace lapfield {
namespace {

// RefitIDs of the refit table. They also name the models in the world, as in 1002/step1.
constexpr int SPEED_UP = 1001;
constexpr int BALLOON_PARK = 1002;

class FacilitiesTest : public WorldTest {
protected:
    // Seven cars are what the refits' tab waits for. Tests that need the tab closed seed six or
    // fewer over this.
    FacilitiesTest() {
        SetRemoteValues("");
        SeedWorld(0, {.cars = 7});
        Seed({{"Road0", 3}, {"Teach_Index", 9}});
    }

    // The refit must be in that world's list, because the search result is dereferenced at once:
    // first the iterator, then the pointer it stands on.
    static RefitInfo& RefitOf(int refitID, int worldID = 0) {
        const auto refits = RefitMgr::Instance().GetRefitInfoList(worldID);
        return **std::ranges::find(refits, refitID, [](const auto& refit) { return refit->Row().RefitID; });
    }

    void TapAndWait(std::string_view path) {
        Tap(path);
        Wait(0.4);
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenFacilities() {
        ASSERT_TRUE(WaitUntil([this] { return IsShown("btnWait"); }, 5));
        Wait(0.7);
        TapAndWait("btnWait");
    }

    /// The path of a button in the list's row for that refit.
    std::string InRow(int refitID, std::string_view button) {
        // The title is read from the label beside the button. Text needs its namespace here
        // because the fixture has a Text method of its own.
        const auto isInRow = [title = RefitOf(refitID).GetTitleDes()](Object* found) {
            return found->Need<lapfield::Text>("../txtDes").GetText() == title;
        };
        const std::vector<Object*> buttons = AllShown(fmt::format("refitting/{}", button));
        // The index counts only rows that show this very button, so it may differ from the row's
        // place in the list. If the second of them matches, the path ends in [1].
        return fmt::format("refitting/{}[{}]", button, std::ranges::find_if(buttons, isInRow) - buttons.begin());
    }

    // Buys one level for exactly its price and closes the window that announces it. The row is
    // looked up only after the tap on the second tab, since InRow sees shown buttons only.
    void BuyRefit(int refitID, std::string_view button = "btnUpgrade") {
        OpenFacilities();
        SetGold(RefitOf(refitID).GetCost());
        Tap("itemPage[1]");
        TapAndWait(InRow(refitID, button));
        TapAndWait("Win_UnlockWindow/Root/btnSure");
    }

    /// The most cube time that the first car holds during its next whole lap.
    float CubeTimeOfALap() {
        float most = 0.0f;
        // Waits out the lap under way first, so that the measurement covers one lap from its
        // start.
        EXPECT_TRUE(WaitUntil([] { return !Car().IsOnLap(); }) && WaitUntil([] { return Car().IsOnLap(); }, 200));
        // The value changes along the lap, so it is read at each step and the highest kept. It
        // starts from 0, so the result is never negative.
        for (; Car().IsOnLap(); Step())
            most = std::max(most, Car().SpeedUpTime());
        return most;
    }
};

TEST_F(FacilitiesTest, ATapOnTheStationShowsItsUpgradesWhichFollowTheGold) {
    // With four cars there is no refits' tab yet, so the window takes its single-page form.
    SeedWorld(0, {.cars = 4});
    Seed({{"WaittingQueue0", 20}});
    Start();
    Wait(3);
    TapAndWait("Station");
    EXPECT_TRUE(IsShown("singleBG") && !IsShown("mulBG") && !IsShown("refitRoot"));
    EXPECT_EQ(Text("wait/btnUpgrade/txtCost[1]"), "Max");

    // The window stays open through both purchases, so its labels have to follow each one by
    // themselves, from x3 to x4 and on to the next price.
    SetGold(1000.0);
    Tap("wait/btnUpgrade");
    EXPECT_EQ(Text("wait/txtValue"), "Capacity x3");
    SetGold(2000.0);
    Tap("wait/btnUpgrade");
    EXPECT_EQ(Text("wait/txtValue"), "Capacity x4");
    EXPECT_EQ(Text("wait/btnUpgrade/txtCost"), "$7K");
    Tap("btnSingleClose");
    EXPECT_FALSE(IsOpen("FacilitiesWindow"));
}

TEST_F(FacilitiesTest, ANewTabIsChosenOnceAndAfterThatTheOnlyPageWithSomethingToBuy) {
    SeedWorld(0, {.cars = 7, .waiting = 5}); // From 85,750 gold; no refit that level 10 opens costs more than 1,200.
    Seed({{"Grade", 10}});
    Start();
    OpenFacilities();
    EXPECT_TRUE(IsShown("refitRoot") && IsShown("mulBG") && !IsShown("btnSingleClose"));
    EXPECT_EQ(StoredInt("Show_Refit"), 0);

    // Closes the window, sets level and gold, and tells which page the next opening chooses. The
    // red point on the station's button is checked in between, while the window is closed.
    const auto pageAfterReopening = [this](int grade, double gold) {
        TapAndWait("closeRoot/btnClose");
        GradeMgr::Instance().SetCurGrade(grade);
        SetGold(gold);
        EXPECT_EQ(IsShown("btnWait/imgNew"), gold > 0.0);
        OpenFacilities();
        return FacilitiesWindow::Instance().CurFacilitiesType();
    };
    // Each call starts from the page the one before it left. With no gold the chosen Station
    // stays; 30,000 pays for refits only; 90,000 pays for both pages, so Refit stays; at level 2
    // no refit is open, which leaves Station.
    Tap("itemPage[0]");
    EXPECT_EQ(pageAfterReopening(10, 0.0), FacilitiesType::Station);
    EXPECT_EQ(pageAfterReopening(10, 30'000.0), FacilitiesType::Refit);
    EXPECT_EQ(pageAfterReopening(10, 90'000.0), FacilitiesType::Refit);
    EXPECT_EQ(pageAfterReopening(2, 90'000.0), FacilitiesType::Station);
}

TEST_F(FacilitiesTest, TheRedPointOfTheLastTabStandsClearOfTheCrossOnEveryScreen) {
    SeedWorld(0, {.cars = 7, .waiting = 5});
    Seed({{"Grade", 10}});
    for (const auto& [width, height] : {std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        config.size = {width, height};
        Start();
        SetGold(30'000.0);
        OpenFacilities();
        TapAndWait("itemPage[0]");
        // Still far below the 85,750 of the waiting area, so only the refits' tab has something to
        // offer. The tap before it made the other page current.
        SetGold(30'001.0);
        ASSERT_THAT(AllShown("pageRoot/itemPage/imgNew"), testing::SizeIs(1)); // The refits', the last of two tabs.
        // Brings the layout up to date before the two rectangles are read.
        Canvas::UpdateLayout();
        // Screen pixels to one canvas unit, so the gap of 8 units means the same on each screen.
        const float unit = static_cast<float>(width) / Canvas::WIDTH;
        const Rect point = Canvas::ScreenRect(Shown("pageRoot/itemPage/imgNew"));
        const Rect cross = Canvas::ScreenRect(Shown("closeRoot/btnClose"));
        EXPECT_GE(cross.min.x - point.max.x, 8.0f * unit);
        Quit();
    }
}

TEST_F(FacilitiesTest, TheRedPointCountsASuperUpgradeOnlyWhileAVideoCanGiveIt) {
    SetRemoteValues(R"("new_refit_enable": true)");
    Seed({{"Grade", 7}, {"RefitBalloon Park0", 1}}); // With no gold, nothing else can be taken.
    // The first pass has no videos and must stay dark. The second lights up, which shows that the
    // super upgrade alone is enough.
    for (const bool noAds : {true, false}) {
        config.noAds = noAds;
        Start();
        Wait(2);
        SetGold(0.0);
        Wait(0.1);
        EXPECT_EQ(IsShown("btnWait/imgNew"), !noAds) << noAds;
        if (!noAds) {
            // Uses up the ad that was ready. Until the next one is, the red point has to go out,
            // and then it comes back without any change of gold.
            Admanager::Instance().ShowReward(BonusType::Spin, [] {});
            Wait(0.1);
            EXPECT_FALSE(Admanager::Instance().IsRewardADReady() || IsShown("btnWait/imgNew"));
            ASSERT_TRUE(WaitUntil([] { return Admanager::Instance().IsRewardADReady(); }, 10));
            Wait(0.1);
            EXPECT_TRUE(IsShown("btnWait/imgNew"));
        }
        Quit();
    }
}

TEST_F(FacilitiesTest, ARefitBehindATabThatHasYetToComeLightsNothing) {
    SeedWorld(0, {.cars = 6}); // The refits' tab comes at seven.
    Seed({{"Grade", 6}});
    Start();
    // The refit could be paid for at this level, so only the closed tab keeps the red point dark.
    SetGold(RefitOf(SPEED_UP).GetCost()); // Less than any waiting-area upgrade.
    Wait(0.1);
    EXPECT_FALSE(IsShown("btnWait/imgNew"));
    OpenFacilities();
    EXPECT_EQ(FacilitiesWindow::Instance().CurFacilitiesType(), FacilitiesType::Station);
}

TEST_F(FacilitiesTest, ARefitIsPaidAnnouncedAndThenGrowsInTheWorld) {
    Seed({{"Grade", 6}});
    Start();
    OpenFacilities();
    EXPECT_EQ(Text("refitting/txtDes[1]"), "Balloon Park");
    EXPECT_EQ(Text("refitting/txtValue[1]"), "???");
    EXPECT_EQ(Text("refitting/btnUpgrade/txtCost[1]"), "Lv 7");
    // Balloon Park opens at level 7. At level 6 its price is in hand, but the tap must buy
    // nothing.
    SetGold(RefitOf(BALLOON_PARK).GetCost());
    Tap("refitting/btnUpgrade[1]");
    EXPECT_EQ(RefitOf(BALLOON_PARK).CurLevel(), 0);

    GradeMgr::Instance().SetCurGrade(7);
    EXPECT_EQ(Text("refitting/btnUpgrade/txtCost[1]"), "$800");
    Tap("refitting/btnUpgrade[1]");
    // The 800 have been paid. The margin of 200 leaves room for laps that paid meanwhile.
    EXPECT_LT(Gold(), 200.0);
    EXPECT_EQ(Windows(), (std::vector<std::string>{"MainWindow", "UnlockWindow"}));
    Wait(0.4);
    // The model waits for the announcement to close, so that the player sees it grow: nearly
    // nothing at first, full size after 0.7 seconds.
    EXPECT_TRUE(IsShown("content/imgNew") && !IsShown("1002/step1"));

    Tap("Win_UnlockWindow/Root/btnClose");
    EXPECT_LT(Shown("1002/step1").LocalScale().x, 0.1f);
    EXPECT_TRUE(IsShown("imgRefit(Clone)") && IsShown("ribbon(Clone)"));
    Wait(0.7);
    EXPECT_EQ(Shown("1002/step1").LocalScale(), Vec3(1.0f));

    Restart();
    // After a restart the bought step stands at once, and the next one is not there yet.
    EXPECT_TRUE(IsShown("1002/step1/normal") && !IsShown("1002/step2"));
    GradeMgr::Instance().SetCurGrade(24);
    BuyRefit(BALLOON_PARK);
    EXPECT_EQ(StoredInt("RefitBalloon Park0"), 2);
    // Two levels have been bought by the end, but one event is expected, with the player level 7
    // of the first purchase and not 24.
    const EventParams firstPurchase{{"OrnamentKey", "1002"}, {"Levelkey", "7"}, {"CountryID", "1"}};
    ASSERT_EQ(Events("ornament").size(), 1u);
    EXPECT_EQ(Events("ornament")[0].params, firstPurchase);
}

TEST_F(FacilitiesTest, SpeedUpSwitchesOnTheCubesAndAnAdDoublesThem) {
    SetRemoteValues(R"("new_refit_enable": true)");
    Seed({{"Grade", 12}});
    Start();
    EXPECT_LE(CubeTimeOfALap(), 0.0f);
    BuyRefit(SPEED_UP);
    EXPECT_NEAR(CubeTimeOfALap(), 1.0f, 0.1f);

    OpenFacilities();
    TapAndWait("refitting/btnAD");
    EXPECT_EQ(Text("Root/img/txtResult"), "2s");
    TapAndWait("Win_RefitUpgradeWindow/Root/btnCollect");
    // Closing the ad early must not give the super refit.
    TapAndWait("HouseAd/btnClose");
    EXPECT_FALSE(RefitOf(SPEED_UP).IsSuperRefit());

    Wait(3);
    Tap("Win_RefitUpgradeWindow/Root/btnCollect");
    // This time the ad is left to run out, and the refit's announcement takes the place of the
    // windows before it.
    Wait(5.6);
    EXPECT_EQ(Windows(), (std::vector<std::string>{"MainWindow", "UnlockWindow"}));
    EXPECT_EQ(Text("Root/content/txtDes"), "Upgrade a refit!");
    TapAndWait("Win_UnlockWindow/Root/btnSure");
    EXPECT_TRUE(IsShown("1001/level1/step1/super") && !IsShown("1001/level1/step1/normal"));

    Restart();
    // The cubes gave 1 second for the bought level; the super refit doubles that to 2 and outlasts
    // the restart.
    EXPECT_NEAR(CubeTimeOfALap(), 2.0f, 0.1f);
    Open("RefittingWindow");
    EXPECT_TRUE(IsShown("refitting/imgArrow") && !IsShown("refitting/btnAD"));
}

TEST_F(FacilitiesTest, TheLastLevelOfSpeedUpSendsCarsOnTheAlternativeLap) {
    SetRemoteValues(R"("new_refit_enable": true)");
    // Two of the three levels are owned, so a single purchase reaches the last one.
    Seed({{"Grade", 32}, {"RefitSpeed Up0", 2}});
    Start();
    // True once a car on its lap follows another path than the first of world 0's list.
    const auto isOffTheOrdinaryLap = [] {
        return std::ranges::any_of(CarMgr::Instance().GetCarInfoList(0), [](const auto& car) {
            return car->IsOnLap() && car->CurSpliner() != PathMgr::Instance().GetPathItemView(0)->CarPathList()[0];
        });
    };
    // The minute without any such car shows that level 2 does not bring the alternative lap by
    // itself.
    EXPECT_FALSE(WaitUntil(isOffTheOrdinaryLap, 60));
    // With new_refit_enable on and a level already owned, the row is bought through btnUpgradeMini
    // instead of btnUpgrade.
    BuyRefit(SPEED_UP, "btnUpgradeMini");
    EXPECT_TRUE(WaitUntil(isOffTheOrdinaryLap, 120));

    OpenFacilities();
    EXPECT_EQ(Text("refitting/txtDes[3]"), "Speed Up");
    EXPECT_EQ(Text("txtCostMini"), "Max");
}

TEST_F(FacilitiesTest, TheBalloonFliesFromItsParkInEitherLookAndPays) {
    SetRemoteValues(R"("station_money_enabled": true, "station_money_frequency": 3)");
    Seed({{"Grade", 10}});
    Start();
    const auto isOut = [this] { return IsShown("ClickGold/Root"); };
    // With the park bought, a balloon is out within 4 seconds, so 7 without one show that it needs
    // the park.
    EXPECT_FALSE(WaitUntil(isOut, 7));

    BuyRefit(BALLOON_PARK);
    // The order matters: the ordinary look has to come first, because the hand points only at the
    // first balloon.
    for (const bool isSuper : {false, true}) {
        if (isSuper) {
            // Making the refit super opens an announcement too, which is closed before the next
            // balloon is awaited.
            RefitOf(BALLOON_PARK).SetIsSuperRefit(true);
            Wait(0.4);
            TapAndWait("Win_UnlockWindow/Root/btnSure");
        }
        ASSERT_TRUE(WaitUntil(isOut, 4)) << isSuper;
        EXPECT_FALSE(IsShown("ClickGold/Root/pointer")) << "it points only once the balloon has landed";
        Wait(1.1);
        EXPECT_EQ(IsShown("ClickGold/Root/pointer"), !isSuper) << "a hand points only at the first balloon";
        const double before = Gold();
        Tap("ClickGold/Root/New_01");
        EXPECT_GE(Gold() - before, 100.0);
        EXPECT_FALSE(isOut());
    }
}

TEST_F(FacilitiesTest, AutomaticPurchasesWaitForTheTutorialAndKeepToTheWorldOnScreen) {
    // One car short of the refits' tab, with gold and player level to spare, so nothing but the
    // tutorial holds the purchases back.
    SeedWorld(0, {.cars = 6});
    SeedWorld(1, {});
    Seed({{"Grade", 99}, {"Road1", 3}});
    SeedGold(1e15);
    Start();
    RefitMgr::Instance().AutoRunData();
    // World 1 is open and could pay, but it is not on screen, so the call must buy nothing.
    RefitOf(SPEED_UP, 1).TryUpgrade(false);
    EXPECT_FALSE(IsOpen("UnlockWindow"));

    // The seventh car opens the tab. Ten runs are then enough to bring each refit of world 0 to
    // its last level.
    Buy(*BottomDataMgr::Instance().GetDatas(0).carData);
    for (int i = 0; i < 10; ++i)
        RefitMgr::Instance().AutoRunData();
    Wait(0.4);
    TapAndWait("Win_UnlockWindow/Root/btnSure");
    EXPECT_TRUE(IsShown("1002/step3") && IsShown("1003/step4"));
    // World 1 shares the gold and the player level but has to stay at 0 throughout.
    for (const RefRefit& row : RefRefit::Rows()) {
        EXPECT_EQ(RefitOf(row.RefitID).CurLevel(), row.MaxLevel);
        EXPECT_EQ(RefitOf(row.RefitID, 1).CurLevel(), 0);
    }
    EXPECT_EQ(RefitOf(SPEED_UP, 1).GetCostDes(), "$1M");
}

TEST_F(FacilitiesTest, EveryShippedRefitLevelIsWithinReachBeforeTheNextWorld) {
    SeedGold(0.0);
    for (int worldID = 1; worldID < WORLD_COUNT; ++worldID)
        SeedWorld(worldID, {});
    Start();
    GradeMgr& grades = GradeMgr::Instance();
    for (int grade = 2; grade < WORLD_COUNT * WorldMgr::WORLD_LEVEL; ++grade) {
        grades.SetCurGrade(grade);
        // A world spans WORLD_LEVEL player levels. It is put on screen at each of them, because
        // refits are bought only there.
        const int worldID = grade / WorldMgr::WORLD_LEVEL;
        World(worldID).TryChoose();
        // Sets the balance instead of adding to it, so savings from earlier levels cannot hide a
        // price that is too high. At level 2 the threshold of 1,340 gives 837.5 gold.
        SetGold(grades.MaxExp() * (1.0 / 1.6)); // What the laps of this one level earn.
        RefitMgr::Instance().AutoRunData();
        for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(worldID)) {
            // After automatic play has spent the gold, a refit is either complete or waits for a
            // higher player level; an open level left unbought fails.
            EXPECT_TRUE(refit->IsMax() || refit->GetUnlcokLevel() > grade) << refit->Row().Des << " at " << grade;
            // On the last level before the next world, waiting no longer counts: the refit must be
            // complete.
            EXPECT_TRUE(refit->IsMax() || (grade + 1) % WorldMgr::WORLD_LEVEL != 0) << refit->Row().Des;
            EXPECT_NE(LocalAssetMgr::Instance().Load_UISprite("UI", refit->GetIconDes()), nullptr);
        }
    }
}

TEST_F(FacilitiesTest, EveryRefitLevelShowsAModelOfItsOwnInEveryWorldAndRoadAndTheLevelsEndWithTheModels) {
    // Drops the overrides so that the game's own tables and models are compared.
    config.assetOverrides.clear();
    Start();
    const Object& refitRoot = *ObjectPool::Instance().Get("Road", "RefitRoot", false);
    for (const RefRefit& row : RefRefit::Rows()) {
        EXPECT_EQ(row.ViewLevel, 1) << row.Des;
        for (int worldID = 0; worldID < refitRoot.ChildCount(); ++worldID) {
            const Object& models = refitRoot.Child(worldID);
            // Goes through all the children instead of stopping at the first match, so each node
            // that bears the refit's number is checked.
            for (int node = 0; node < models.ChildCount(); ++node) {
                if (models.Child(node).Name() != std::to_string(row.RefitID))
                    continue;
                const Object& refit = models.Child(node);
                // With Mul set, the node holds a child for each road and the steps lie below it,
                // as in 1001/level1/step1. Otherwise the steps hang directly on the node, as in
                // 1002/step1, and one pass is enough.
                for (int road = 0; road < (row.Mul ? refit.ChildCount() : 1); ++road) {
                    const Object& steps = row.Mul ? refit.Child(road) : refit;
                    // Fewer steps than levels would sell a level with nothing to show; more would
                    // leave a model that no purchase reaches.
                    EXPECT_EQ(steps.ChildCount(), row.MaxLevel)
                        << row.Des << " in " << models.Name() << " at road " << road + 1;
                }
            }
        }
    }
}

TEST_F(FacilitiesTest, ARowThatNamesAStepOrModelThatIsNotThereIsLoggedWithItsLineAndPlayGoesOn) {
    assets.Write("refdata/facility.tsv", "notes\nFacilityID\tFacilitiesType\tDes\tShowKey\tTeachIndex\n"
                                         "1\tStation\tStation\tShow_Station\t5\n2\tRefit\tRefits\tShow_Refit\t8\n"
                                         "3\tManager\tManager\tShow_Manager\t99\n4\tUltra\tUltra\tShow_Ultra\t14\n");
    assets.Write("refdata/refit.tsv",
                 "notes\nRefitID\tDes\tRefitType\tAdditionNum\tBasePrice\tCostMul\tMaxLevel\tUnlockLevel\tViewLevel\t"
                 "AddLevel\tMul\n1001\tSpeed Up\tSpeedUp\t1\t150\t3\t3\t5\t1\t6\ttrue\n"
                 "1099\tFountain\tGold\t1\t100\t3\t3\t5\t1\t6\tfalse\n");
    Start();
    const std::vector<std::string> errors = log.TakeErrors();
    // Has to be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(errors.size(), 2u) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_THAT(errors[0],
                testing::HasSubstr("refdata/facility.tsv line 5: the tab Manager waits for tutorial step 99"));
    EXPECT_THAT(errors[1], testing::HasSubstr("refdata/refit.tsv line 4: refit 1099 (Fountain) has no models in"));

    OpenFacilities();
    EXPECT_TRUE(IsOpen("FacilitiesWindow"));
    log.TakeErrors(); // The icon of the refit without models is missing too.
    // Five quiet seconds with the window open show that the errors are not logged again and again.
    Wait(5);
    EXPECT_TRUE(log.TakeErrors().empty());
}

} // namespace
} // namespace lapfield
