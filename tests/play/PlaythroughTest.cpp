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

} // namespace
} // namespace lapfield
