#include "playtest/AutoPlayer.h"
#include "playtest/Milestones.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr double MINUTE = 60.0;

using Playthrough = PlayTest;

TEST_F(Playthrough, TheScreenAloneLeadsFromAFreshInstallThroughTheTutorialToFrance) {
    config.assetOverrides.clear(); // The shipped tutorial.
    Start();
    AutoPlayer player(*this);
    Milestones milestones;
    std::set<std::string> touched;
    double lastNewsAt = 0.0;
    while (!milestones.Has("France")) {
        touched.insert(player.TakeTurn());
        if (!milestones.Check().empty())
            lastNewsAt = SecondsPlayed();
        ASSERT_LT(SecondsPlayed() - lastNewsAt, 10 * MINUTE) << "no step, car, refit or world for too long";
    }

    EXPECT_LT(SecondsPlayed(), 60 * MINUTE);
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
