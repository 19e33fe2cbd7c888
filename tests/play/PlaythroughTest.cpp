#include "features/tutorial/TeachInfo.h"
#include "features/tutorial/TeachMgr.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Milestones.h"
#include "playtest/News.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr double MINUTE = 60.0;

using Playthrough = PlayTest;

TEST_F(Playthrough, TheScreenAloneLeadsAFreshInstallThroughTheTutorialToFranceWithNewsEveryFewMinutes) {
    config.assetOverrides.clear(); // The shipped tutorial.
    Start();
    AutoPlayer player(*this);
    Milestones milestones;
    News news;
    Pace pace;
    std::set<std::string> touched;
    while (SecondsPlayed() < 60 * MINUTE) {
        touched.insert(player.TakeTurn());
        milestones.Check();
        for (const News::Item& item : news.Check(SecondsPlayed()))
            pace.Note(item.seconds);
    }

    const Pace::Wait wait = pace.LongestWait(60 * MINUTE);
    EXPECT_LE(wait.to - wait.from, 4 * MINUTE) << "no step, refit level or world from " << wait.from << " s";
    const Pace::Crowd crowd = pace.BusiestMinute();
    EXPECT_LE(crowd.count, 3) << "in the minute from " << crowd.from << " s";
    EXPECT_TRUE(milestones.Has("France"));
    for (int step = 1; step <= 14; ++step)
        EXPECT_TRUE(milestones.Has("step " + std::to_string(step))) << step;
    for (const char* feature :
         {"Hand/imgHand", "btnBottom/hand", "btnFlyBonus", "wait/btnUpgrade", "btnRoot/btnNewCar/hand", "itemView/hand",
          "refitting/btnUpgrade", "btnWorld/hand", "btnBoost", "Win_SpinTipWindow/Root/btnSure", "orders/btnUpgrade",
          "managerRoot/btnDiamond", "ultraRoot/btnDiamond", "Win_SignTipWindow/Root/btnSure", "Saboteur(Clone)"})
        EXPECT_THAT(touched, Contains(EndsWith(feature)));
}

TEST_F(Playthrough, ASaveFromAnEarlierTutorialKeepsWhatItHadOpenedAndBought) {
    config.assetOverrides.clear();
    // Eight cars, with the badge, the x2 offers and the boost done, the refit tab shown, the new-car button out, and
    // the street lights and the balloons bought further than the models now go.
    Seed({{"BottomCarData0", 7}, {"Grade", 40}, {"Teach_Index", 9}, {"Teach_FlyBonus", 1}, {"Teach_Bonus", 1},
          {"Teach_Boost", 1}, {"Teach_Skin", 1}, {"Teach_Bottom", 1}, {"Teach_Facilities", 1}, {"Show_Refit", 0},
          {"Teach_Cut_Down_7", 5.0f}, {"RefitStreet Lights0", 7}, {"RefitBalloon Park0", 4}});
    Start();
    Wait(3);
    for (const int step : {TeachMgr::TEACH_FLY_BONUS, TeachMgr::TEACH_BONUS, TeachMgr::TEACH_BOOST,
                           TeachMgr::TEACH_SKIN, TeachMgr::TEACH_REFIT})
        EXPECT_TRUE(TeachMgr::Instance().GetTeachInfo(step)->CanShow()) << "step " << step;
    EXPECT_FALSE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->CanShow());
    EXPECT_TRUE(IsShown("TopPanel/Boost/btnBoost") && IsShown("TopPanel/btnNewCar"));
    EXPECT_FALSE(IsShown("btnBoost/hand") || IsShown("btnNewCar/hand")) << "they were shown before";
    for (const char* model : {"1004/level3/step6", "1002/step3"})
        EXPECT_TRUE(IsShown(model)) << model;
}

} // namespace
} // namespace lapfield
