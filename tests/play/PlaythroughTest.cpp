#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/RefFacility.h"
#include "features/tutorial/TeachInfo.h"
#include "features/tutorial/TeachMgr.h"
#include "platform/save/SqliteSave.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Milestones.h"
#include "playtest/News.h"
#include "playtest/TempFolder.h"
#include "support/Heard.h"
#include "support/PlayTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr double MINUTE = 60.0;

using Playthrough = PlayTest;

/// What a newcomer met in the first 75 minutes of a fresh install, as the screen showed it.
struct FirstHour {
    std::vector<News::Item> news;
    std::vector<News::Item> unannounced;
    Milestones milestones;
    std::set<std::string> touched;
    double franceAt = 75 * MINUTE;

    /// The longest time without news between two moments of play.
    [[nodiscard]] double LongestWait(double from, double to) const {
        Pace pace;
        for (const News::Item& item : news) {
            if (item.seconds > from)
                pace.Note(item.seconds - from);
        }
        const Pace::Wait wait = pace.LongestWait(to - from);
        return wait.to - wait.from;
    }
};

FirstHour PlayTheFirstHour(PlayTest& game, AutoPlayer::Habits habits) {
    game.config.assetOverrides.clear(); // The shipped tutorial and refits.
    game.Start();
    AutoPlayer player(game, habits);
    FirstHour hour;
    News news;
    while (game.SecondsPlayed() < 75 * MINUTE) {
        hour.touched.insert(player.TakeTurn());
        hour.milestones.Check();
        for (News::Item& item : news.Check(game.SecondsPlayed())) {
            if (item.name == "world France")
                hour.franceAt = item.seconds;
            hour.news.push_back(std::move(item));
        }
    }
    hour.unannounced = news.Unannounced();
    return hour;
}

std::string Names(const std::vector<News::Item>& items) {
    std::string names;
    for (const News::Item& item : items)
        names += fmt::format("{} at {:.0f} s; ", item.name, item.seconds);
    return names;
}

// In America news comes every few minutes. France's levels take a minute and a half or more each, and its first refit
// opens five levels in, so there the waits are longer: the closing limits are the longest the experience curve allows.
constexpr double AMERICAS_LONGEST_WAIT = 4.5 * MINUTE;
constexpr double FRANCES_LONGEST_WAIT = 6 * MINUTE;
constexpr int MOST_IN_A_MINUTE = 5;

TEST_F(Playthrough, TheScreenAloneLeadsAFreshInstallThroughTheTutorialToFranceWithNewsEveryFewMinutes) {
    const FirstHour hour = PlayTheFirstHour(*this, {});
    EXPECT_TRUE(hour.unannounced.empty()) << "came without a hand: " << Names(hour.unannounced);
    EXPECT_LE(hour.LongestWait(0.0, hour.franceAt), AMERICAS_LONGEST_WAIT) << Names(hour.news);
    EXPECT_LE(hour.LongestWait(hour.franceAt, 75 * MINUTE), FRANCES_LONGEST_WAIT) << Names(hour.news);
    Pace pace;
    for (const News::Item& item : hour.news)
        pace.Note(item.seconds);
    const Pace::Crowd crowd = pace.BusiestMinute();
    EXPECT_LE(crowd.count, MOST_IN_A_MINUTE) << "in the minute from " << crowd.from << " s: " << Names(hour.news);
    EXPECT_TRUE(hour.milestones.Has("France"));
    for (int step = 1; step <= 14; ++step)
        EXPECT_TRUE(hour.milestones.Has("step " + std::to_string(step))) << step;
    for (const char* feature :
         {"Hand/imgHand", "btnBottom/hand", "btnFlyBonus", "wait/btnUpgrade", "btnRoot/btnNewCar/hand", "itemView/hand",
          "refitting/btnUpgrade", "btnWorld/hand", "btnBoost", "Win_SpinTipWindow/Root/btnSure", "orders/btnUpgrade",
          "managerRoot/btnDiamond", "ultraRoot/btnDiamond", "Win_SignTipWindow/Root/btnSure", "Saboteur(Clone)"})
        EXPECT_THAT(hour.touched, Contains(EndsWith(feature)));
}

TEST_F(Playthrough, ANewcomerWhoOpensOnlyWhatAHandOrARedPointShowsFindsTheStationsUpgradesAndReachesFrance) {
    const FirstHour hour = PlayTheFirstHour(*this, {.followsHints = true});
    EXPECT_TRUE(hour.unannounced.empty()) << "came without a hand: " << Names(hour.unannounced);
    EXPECT_LE(hour.LongestWait(0.0, hour.franceAt), 1.25 * AMERICAS_LONGEST_WAIT) << Names(hour.news);
    EXPECT_TRUE(hour.milestones.Has("France"));
    EXPECT_THAT(hour.touched, Contains(EndsWith("wait/btnUpgrade")));
    EXPECT_THAT(hour.touched, Contains(EndsWith("refitting/btnUpgrade")));
}

TEST_F(Playthrough, ASaveFromAnEarlierTutorialKeepsWhatItHadOpenedAndBought) {
    config.assetOverrides.clear();
    // Eight cars, with the badge, the x2 offers and the boost done, the refit tab shown, the new-car button out, and
    // the street lights and the balloons bought further than the models now go.
    Seed({{"BottomCarData0", 7},
          {"Grade", 40},
          {"Teach_Index", 9},
          {"Teach_FlyBonus", 1},
          {"Teach_Bonus", 1},
          {"Teach_Boost", 1},
          {"Teach_Skin", 1},
          {"Teach_Bottom", 1},
          {"Teach_Facilities", 1},
          {"Show_Refit", 0},
          {"Teach_Cut_Down_7", 5.0f},
          {"Teach_Cut_Down_3", 0.2f},
          {"RefitStreet Lights0", 7},
          {"RefitBalloon Park0", 4}});
    Start();
    const Heard<SendType::CanShowTeach, TeachInfo*> reveals;
    Wait(3);
    for (const auto& [step] : reveals.posts)
        EXPECT_FALSE(step->HasTeach()) << "step " << step->Teach_Index() << " was done and opens again";
    for (const int step : {TeachMgr::TEACH_FLY_BONUS, TeachMgr::TEACH_BONUS, TeachMgr::TEACH_BOOST,
                           TeachMgr::TEACH_SKIN, TeachMgr::TEACH_REFIT})
        EXPECT_TRUE(TeachMgr::Instance().GetTeachInfo(step)->CanShow()) << "step " << step;
    EXPECT_FALSE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->CanShow());
    EXPECT_TRUE(IsShown("TopPanel/Boost/btnBoost") && IsShown("TopPanel/btnNewCar"));
    EXPECT_FALSE(IsShown("btnBoost/hand") || IsShown("btnNewCar/hand")) << "they were shown before";
    for (const char* model : {"1004/level3/step6", "1002/step3"})
        EXPECT_TRUE(IsShown(model)) << model;
}

TEST_F(Playthrough, ASaveFromAnEarlierTutorialKeepsEveryStepAndTabItHadOpenedAndItsTopLevel) {
    struct Case {
        const char* what;
        int cars;
        StoredValues save;
        std::vector<FacilitiesType> tabs; ///< Those past the station's that are there.
        int maxCars = 24;                 ///< Past which the car upgrade may offer its super upgrade.
    };
    const Case cases[] = {
        {"the refits' delay had run at four cars",
         4,
         {{"Teach_Facilities", 1}, {"Teach_Cut_Down_5", 0.4f}, {"Teach_Cut_Down_8", 0.4f}},
         {FacilitiesType::Refit}},
        {"the Manager tab's step had run, unseen",
         18,
         {{"Teach_Cut_Down_13", 0.4f}, {"Show_Refit", 0}},
         {FacilitiesType::Refit, FacilitiesType::Manager}},
        {"the Manager tab had been shown",
         18,
         {{"Teach_Cut_Down_13", 0.4f}, {"Show_Refit", 0}, {"Show_Manager", 0}},
         {FacilitiesType::Refit, FacilitiesType::Manager}},
        {"the late buttons were done at twenty cars",
         20,
         {{"Teach_Skin", 1},
          {"Teach_Spin", 1},
          {"Teach_Ultra", 1},
          {"Teach_Order", 1},
          {"Show_Refit", 0},
          {"Show_Manager", 0},
          {"Show_Ultra", 0},
          {"BottomCarData_SUPER_UPGRADE_LEVEL_0", 10}},
         {FacilitiesType::Refit, FacilitiesType::Manager, FacilitiesType::Ultra}},
    };
    config.assetOverrides.clear();
    SetRemoteValues(R"("super_manager_enable": true, "ultra_enable": true)");
    for (const Case& test : cases) {
        TempFolder folder;
        config.dataDir = folder.Path();
        StoredValues save = test.save;
        save.insert({{"BottomCarData0", test.cars - 1}, {"Teach_Index", 9}});
        SqliteSave(folder.Path()).Commit({.values = std::move(save)});
        Start();
        Wait(1);
        std::vector<FacilitiesType> tabs;
        for (const auto& tab : FacilityMgr::Instance().FacilityInfoList()) {
            if (tab->Row().FacilitiesType != FacilitiesType::Station && tab->IsEnoughLevel())
                tabs.push_back(tab->Row().FacilitiesType);
        }
        EXPECT_EQ(tabs, test.tabs) << test.what;
        EXPECT_EQ(TeachMgr::Instance().GetMaxTeachLevel(), test.maxCars) << test.what;
        Quit();
    }
}

} // namespace
} // namespace lapfield
