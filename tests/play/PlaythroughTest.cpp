/*
 * Plays the game automatically for 75 minutes from a fresh install and measures how evenly news
 * arrives, then starts from older saves and checks that what they had opened is still there.
 * `PlayTheFirstHour` lets an `AutoPlayer` take turns until the time is up and gathers what was
 * touched, reached and announced into a `FirstHour`, which the two newcomer tests judge
 * afterwards. The save tests store their values before `Start`, let the game run for a moment,
 * then read the managers and the scene. Where a test goes through several saves, each gets its own
 * folder and a `Quit` before the next.
 */
#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/RefFacility.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "features/tutorial/TeachInfo.h"
#include "features/tutorial/TeachMgr.h"
#include "platform/save/SqliteSave.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Milestones.h"
#include "playtest/News.h"
#include "playtest/SampleSaves.h"
#include "playtest/TempFolder.h"
#include "support/Heard.h"
#include "support/PlayTest.h"
#include "world/roads/RoadMgr.h"
#include "world/stations/WorldMgr.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace lapfield {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr double MINUTE = 60.0;

using Playthrough = PlayTest;

/// What a newcomer met in the first 75 minutes of a fresh install, as the screen showed it.
struct FirstHour {
    // In the order in which `News` reported them, dated in seconds of play; the waits, the busiest
    // minute and most failure messages are worked out from this list.
    std::vector<News::Item> news;
    // Filled once, after the last turn. Both newcomer tests want it empty.
    std::vector<News::Item> unannounced;
    Milestones milestones;
    // What the player's turns returned, without duplicates. The tests compare endings, so a longer
    // path to the same control still counts.
    std::set<std::string> touched;
    // Keeps this value if France is not reached. The span after France then has no length and
    // would pass its limit, which is why the tests also ask for the France milestone.
    double franceAt = 75 * MINUTE;

    /// The longest time without news between two moments of play.
    [[nodiscard]] double LongestWait(double from, double to) const {
        Pace pace;
        for (const News::Item& item : news) {
            // Times are shifted to begin at `from`: with France at 2400 s, an item at 2520 s is
            // noted at 120 s. The strict comparison leaves out an item at `from` itself, so the
            // arrival in France opens its span and is not news within it.
            if (item.seconds > from)
                pace.Note(item.seconds - from);
        }
        // For the span before France, the items after it have been noted as well, so the end of
        // the span is known to `Pace` only through the length given here.
        const Pace::Wait wait = pace.LongestWait(to - from);
        return wait.to - wait.from;
    }
};

// Runs the game to 4500 s of play, one turn at a time, and looks for milestones and news after
// each turn, so that whatever has changed is dated to the turn that brought it. The newcomer tests
// differ only in the `habits` they pass and in the limits they apply to the result.
FirstHour PlayTheFirstHour(PlayTest& game, AutoPlayer::Habits habits) {
    game.config.assetOverrides.clear(); // The shipped tutorial and refits.
    game.Start();
    AutoPlayer player(game, habits);
    FirstHour hour;
    News news;
    // Nothing else ends the loop, so the turns have to move the play time on. The last one may
    // begin just before 4500 s and finish after it.
    while (game.SecondsPlayed() < 75 * MINUTE) {
        hour.touched.insert(player.TakeTurn());
        hour.milestones.Check();
        for (News::Item& item : news.Check(game.SecondsPlayed())) {
            // The name has to be read before the item is moved into the list below, because a
            // moved-from string may be empty.
            if (item.name == "world France")
                hour.franceAt = item.seconds;
            hour.news.push_back(std::move(item));
        }
    }
    hour.unannounced = news.Unannounced();
    return hour;
}

// Gives the text for a failure message, such as `world France at 2400 s; `, in whole seconds.
// GoogleTest evaluates what is streamed into an expectation only when it fails, so a passing run
// does not build it.
std::string Names(const std::vector<News::Item>& items) {
    std::string names;
    for (const News::Item& item : items)
        names += fmt::format("{} at {:.0f} s; ", item.name, item.seconds);
    return names;
}

// In America news comes every few minutes. France's levels take a minute and a half or more each, and its first refit
// opens five levels in, so there the waits are longer: the closing limits are the longest the experience curve allows.
constexpr double AMERICAS_LONGEST_WAIT = 4.5 * MINUTE;
// That is 360 s, against 270 s for America.
constexpr double FRANCES_LONGEST_WAIT = 6 * MINUTE;
// Holds for the fullest minute of the whole run, both worlds together.
constexpr int MOST_IN_A_MINUTE = 5;

// Uses the default habits and holds the run to the strictest limits: the waits in both worlds, the
// crowding of news, the fourteen tutorial steps and a list of features that must have been
// touched.
TEST_F(Playthrough, TheScreenAloneLeadsAFreshInstallThroughTheTutorialToFranceWithNewsEveryFewMinutes) {
    const FirstHour hour = PlayTheFirstHour(*this, {});
    EXPECT_TRUE(hour.unannounced.empty()) << "came without a hand: " << Names(hour.unannounced);
    // The two spans meet at `franceAt`, so a slow stretch in America cannot hide behind the wider
    // limit for France.
    EXPECT_LE(hour.LongestWait(0.0, hour.franceAt), AMERICAS_LONGEST_WAIT) << Names(hour.news);
    EXPECT_LE(hour.LongestWait(hour.franceAt, 75 * MINUTE), FRANCES_LONGEST_WAIT) << Names(hour.news);
    // Here the times go in unshifted, because the busiest minute may lie across the arrival in
    // France.
    Pace pace;
    for (const News::Item& item : hour.news)
        pace.Note(item.seconds);
    const Pace::Crowd crowd = pace.BusiestMinute();
    EXPECT_LE(crowd.count, MOST_IN_A_MINUTE) << "in the minute from " << crowd.from << " s: " << Names(hour.news);
    EXPECT_TRUE(hour.milestones.Has("France"));
    for (int step = 1; step <= 14; ++step)
        EXPECT_TRUE(hour.milestones.Has("step " + std::to_string(step))) << step;
    // These are endings of paths, so a control is found wherever its parents hang in the scene. A
    // missing one means that no turn in the 75 minutes touched that feature.
    for (const char* feature :
         {"Hand/imgHand", "btnBottom/hand", "btnFlyBonus", "wait/btnUpgrade", "btnRoot/btnNewCar/hand", "itemView/hand",
          "refitting/btnUpgrade", "btnWorld/hand", "btnBoost", "Win_SpinTipWindow/Root/btnSure", "orders/btnUpgrade",
          "managerRoot/btnDiamond", "ultraRoot/btnDiamond", "Win_SignTipWindow/Root/btnSure", "Saboteur(Clone)"})
        EXPECT_THAT(hour.touched, Contains(EndsWith(feature)));
}

// With `followsHints` the player depends on the game's own pointers, so a hint that fails to
// appear shows up here as an upgrade not touched or France not reached.
TEST_F(Playthrough, ANewcomerWhoOpensOnlyWhatAHandOrARedPointShowsFindsTheStationsUpgradesAndReachesFrance) {
    const FirstHour hour = PlayTheFirstHour(*this, {.followsHints = true});
    EXPECT_TRUE(hour.unannounced.empty()) << "came without a hand: " << Names(hour.unannounced);
    // A quarter more than the usual limit: 1.25 * 270 s = 337.5 s. The waits in France and the
    // busiest minute are not limited for this player.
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
    // Created after `Start`, so it collects the steps announced during the three seconds that
    // follow. It must be in place before the `Wait`, or those posts would be missed.
    const Heard<SendType::CanShowTeach, TeachInfo*> reveals;
    Wait(3);
    // A step may be announced again for an old save, but it must not bring its teaching with it.
    for (const auto& [step] : reveals.posts)
        EXPECT_FALSE(step->HasTeach()) << "step " << step->Teach_Index() << " was done and opens again";
    for (const int step : {TeachMgr::TEACH_FLY_BONUS, TeachMgr::TEACH_BONUS, TeachMgr::TEACH_BOOST,
                           TeachMgr::TEACH_SKIN, TeachMgr::TEACH_REFIT})
        EXPECT_TRUE(TeachMgr::Instance().GetTeachInfo(step)->CanShow()) << "step " << step;
    // The seeded save has no value for this step, so it has to stay closed. This shows that the
    // steps above are open because of what was stored, not because everything is.
    EXPECT_FALSE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->CanShow());
    EXPECT_TRUE(IsShown("TopPanel/Boost/btnBoost") && IsShown("TopPanel/btnNewCar"));
    // The buttons themselves must be there, as checked above, but without the hand that introduces
    // them to a newcomer.
    EXPECT_FALSE(IsShown("btnBoost/hand") || IsShown("btnNewCar/hand")) << "they were shown before";
    // The stored levels, 7 and 4, lie past the end of the present models, and these steps must
    // nevertheless be visible.
    for (const char* model : {"1004/level3/step6", "1002/step3"})
        EXPECT_TRUE(IsShown(model)) << model;
}

/// Where the lamps of some Street Lights steps stand: the corners of their normal look, and their mean in world space.
struct Lamps {
    // Counted for each triangle, so a vertex shared by two triangles counts twice: 264 corners are
    // 88 triangles. The number is compared exactly and tells apart looks whose means happen to be
    // close.
    int corners = 0;
    double x = 0.0; ///< World units.
    double z = 0.0;

    [[nodiscard]] bool operator==(const Lamps& other) const {
        // Rounding to a hundredth moves a mean by up to 0.005, so this leaves some room for
        // floating-point error. A mean of 84.455 still matches 84.45, while 84.47 does not.
        constexpr double ROUNDING = 0.011; // The fixture holds the means to a hundredth.
        return corners == other.corners && std::abs(x - other.x) < ROUNDING && std::abs(z - other.z) < ROUNDING;
    }
};

/// The lamps of the first one, two, ... of the shown steps of the Street Lights' road child, in the steps' order.
std::vector<Lamps> ShownLampsByStep(Object& roadChild) {
    // Entry n covers the first n + 1 shown steps together, since the sums and the count below run
    // on from step to step and are not reset.
    std::vector<Lamps> prefixes;
    double x = 0.0;
    double z = 0.0;
    int corners = 0;
    for (int step = 0; step < roadChild.ChildCount(); ++step) {
        // The first child is fetched before the activity checks, so even a hidden step needs to
        // have one.
        Object& normal = roadChild.Child(step).Child(0);
        // A hidden step, or one whose normal look is switched off, adds no entry, so the list may
        // be shorter than the number of children.
        if (!roadChild.Child(step).IsActive() || !normal.IsActive())
            continue;
        const Mat4 toWorld = normal.WorldMatrix();
        for (const Triangle& triangle : normal.Need<MeshRenderer>().GetMesh()->Triangles()) {
            for (const MeshVertex& corner : triangle.corners) {
                // The fourth component of 1 makes the matrix apply its translation too; with 0 the
                // points would lose their place in the world.
                const Vec3 point = Vec3(toWorld * Vec4(corner.position, 1.0f));
                ++corners;
                x += point.x;
                z += point.z;
            }
        }
        // The mean is taken over all corners so far, not over the steps' own means, so a step with
        // more triangles weighs more.
        prefixes.push_back({corners, x / corners, z / corners});
    }
    return prefixes;
}

// Works in two parts: first a few saves whose tabs and top level are compared, then 24 layouts at
// three levels each, 72 starts, whose lamps are compared with recorded measurements.
TEST_F(Playthrough, ASaveFromAnEarlierTableKeepsEveryStepAndTabItHadOpenedItsTopLevelAndEveryLampItShowed) {
    struct Case {
        const char* what;
        int cars;
        StoredValues save;
        std::vector<FacilitiesType> tabs; ///< Those past the station's that are there.
        // The cases below all leave this at 24, whether they hold 4, 18 or 20 cars, so the top
        // level must not depend on how far the save had come.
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
    // Both switches are on for every case, yet only the last one expects the Ultra tab. Being
    // switched on is therefore not enough to open it.
    SetRemoteValues(R"("super_manager_enable": true, "ultra_enable": true)");
    for (const Case& test : cases) {
        TempFolder folder;
        config.dataDir = folder.Path();
        StoredValues save = test.save;
        // The stored number is one less than the number of cars: four cars are stored as 3.
        save.insert({{"BottomCarData0", test.cars - 1}, {"Teach_Index", 9}});
        // The values must be committed before `Start`, which is when the game opens this folder.
        // The temporary `SqliteSave` is gone by the end of the line.
        SqliteSave(folder.Path()).Commit({.values = std::move(save)});
        Start();
        Wait(1);
        std::vector<FacilitiesType> tabs;
        for (const auto& tab : FacilityMgr::Instance().FacilityInfoList()) {
            // The station's own tab is skipped because the cases do not list it. The comparison
            // below also depends on the order of the tabs.
            if (tab->Row().FacilitiesType != FacilitiesType::Station && tab->IsEnoughLevel())
                tabs.push_back(tab->Row().FacilitiesType);
        }
        EXPECT_EQ(tabs, test.tabs) << test.what;
        EXPECT_EQ(TeachMgr::Instance().GetMaxTeachLevel(), test.maxCars) << test.what;
        // Ends the game while its `folder` is still in scope; the next case starts from a folder
        // of its own.
        Quit();
    }

    // Street Lights had three steps, a step each third level up to level 7. Each world and road level shows, at every
    // level that a save may hold from then, the lamps that the level showed then among the first steps it shows now.
    struct Layout {
        int world;
        int road;
        std::array<Lamps, 3> earlier; ///< At levels 1, 4 and 7, as the game with three steps showed them.
    };
    // Used to choose a `Grade` that puts the road at the wanted level. If the game's own step
    // between road levels changes, the road check below stops the test.
    constexpr int GRADES_PER_ROAD_LEVEL = 15;
    const Layout layouts[] = {
        {0, 1, {{{264, 84.45, 26.71}, {588, 104.66, 0.85}, {924, 95.82, -14.02}}}},
        {0, 2, {{{336, 86.56, 20.36}, {660, 105.13, -4.51}, {1068, 92.47, -22.09}}}},
        {0, 3, {{{324, 87.66, 20.26}, {648, 106.29, -5.33}, {1062, 92.15, -24.39}}}},
        {1, 1, {{{474, 85.81, 25.52}, {906, 101.64, -9.76}, {1362, 90.76, -23.81}}}},
        {1, 2, {{{462, 87.39, 20.64}, {912, 105.50, -21.76}, {1434, 91.82, -35.28}}}},
        {1, 3, {{{468, 88.64, 18.44}, {906, 107.98, -25.86}, {1458, 92.86, -39.83}}}},
        {2, 1, {{{456, 83.89, 35.53}, {876, 96.21, -16.11}, {1308, 89.67, -35.58}}}},
        {2, 2, {{{450, 85.54, 30.15}, {870, 101.77, -28.84}, {1296, 93.71, -48.04}}}},
        {2, 3, {{{444, 86.59, 28.38}, {870, 104.79, -33.23}, {1296, 95.96, -52.47}}}},
        {3, 1, {{{240, 83.79, 30.07}, {465, 92.93, -0.66}, {759, 83.69, -17.05}}}},
        {3, 2, {{{294, 86.57, 20.01}, {579, 95.90, -14.52}, {915, 87.17, -30.18}}}},
        {3, 3, {{{294, 88.18, 17.52}, {633, 98.79, -22.28}, {972, 89.12, -36.48}}}},
        {4, 1, {{{309, 85.64, 22.15}, {633, 95.06, -22.87}, {804, 87.91, -22.48}}}},
        {4, 2, {{{309, 86.95, 17.14}, {621, 96.63, -30.66}, {786, 89.30, -29.05}}}},
        {4, 3, {{{309, 88.14, 13.96}, {672, 98.39, -40.28}, {837, 91.21, -37.18}}}},
        {5, 1, {{{240, 83.72, 37.08}, {465, 94.25, -15.35}, {645, 85.98, -19.05}}}},
        {5, 2, {{{240, 84.40, 37.34}, {546, 99.29, -31.54}, {726, 90.54, -30.89}}}},
        {5, 3, {{{240, 85.08, 37.61}, {549, 99.99, -32.18}, {729, 90.95, -31.46}}}},
        {6, 1, {{{564, 86.62, 15.25}, {1134, 104.38, 0.50}, {1482, 94.80, -4.67}}}},
        {6, 2, {{{564, 87.53, 15.49}, {1134, 104.81, 0.58}, {1482, 94.90, -4.66}}}},
        {6, 3, {{{564, 88.44, 15.72}, {1128, 105.21, 0.74}, {1476, 94.93, -4.59}}}},
        {7, 1, {{{231, 84.45, 31.05}, {468, 94.44, -2.49}, {771, 84.97, -18.99}}}},
        {7, 2, {{{291, 86.58, 25.24}, {588, 100.06, -6.83}, {888, 89.88, -22.19}}}},
        {7, 3, {{{291, 88.18, 20.50}, {576, 104.35, -10.05}, {924, 91.22, -27.53}}}},
    };
    for (const Layout& layout : layouts) {
        for (int step = 0; step < 3; ++step) {
            // Steps 0, 1 and 2 become levels 1, 4 and 7, the levels at which the earlier table
            // added a step.
            const int level = 1 + 3 * step;
            TempFolder folder;
            config.dataDir = folder.Path();
            // Starts from a common save and then sets the three values that select the layout: the
            // world, the grade and the Street Lights level.
            StoredValues save = EightFullWorlds();
            save["Station_Index"] = layout.world;
            // World 0 with road 1 would give 0, which `max` lifts to 1; world 0 with road 3 gives
            // 0 + 15 * 2 = 30.
            save["Grade"] =
                std::max(1, WorldMgr::WORLD_LEVEL * layout.world + GRADES_PER_ROAD_LEVEL * (layout.road - 1));
            save[fmt::format("RefitStreet Lights{}", layout.world)] = level;
            SqliteSave(folder.Path()).Commit({.values = std::move(save)});
            Start();
            Wait(1);
            // Stops the test if the grade did not lead to the intended road, since lamps measured
            // on another road would say nothing.
            ASSERT_EQ(RoadMgr::Instance().GetRoadLevel(layout.world), layout.road);
            // Road levels count from 1 and children from 0. It is enough that one entry matches,
            // because the present table may need a different number of steps to show the same
            // lamps.
            EXPECT_THAT(ShownLampsByStep(Shown("1004").Child(layout.road - 1)), Contains(layout.earlier[step]))
                << "world " << layout.world << ", road " << layout.road << ", level " << level;
            Quit();
        }
    }
}

} // namespace
} // namespace lapfield
