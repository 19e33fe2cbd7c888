/*
 * Follows a saboteur from his warning through walking, waiting and damaging the road to its
 * repair, by reading the state of `SaboteurMgr`, the speed of the cars and the colour of the road.
 * The fixture seeds a small world in which the warning has already been given; tests about the
 * warning set `TIP_SABOTEUR` back to 1 before starting. `StartWith` switches the feature on and
 * adds the remote values that shorten or distort its timing.
 */
#include "engine/models/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "support/WorldTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lapfield {
namespace {

constexpr const char* THIEF = "Saboteur(Clone)";

class SaboteurTest : public WorldTest {
protected:
    // Seeds only, without starting, so that a test can override single values first. The grade of
    // 5 is what the level gate is later measured against.
    SaboteurTest() {
        SeedWorld(0, {.cars = 6, .waiting = 3});
        Seed({{"Grade", 5}, {"Teach_Index", 20}, {"TIP_SABOTEUR", 0}});
    }

    /// `values` are further members of the remote document.
    void StartWith(std::string_view values) {
        // A comma precedes the extra members, so `values` has to contain at least one for the
        // document to stay well formed.
        SetRemoteValues(fmt::format(R"("saboteur_enable": true, {})", values));
        Start();
    }

    [[nodiscard]] static SaboteurState State() { return SaboteurMgr::Instance().State(); }
    [[nodiscard]] static float Speed() { return CarMgr::Instance().GetSpeedMul(0); }

    // Returns false when the state does not come within `maxSeconds` of play, so callers have to
    // check the result.
    [[nodiscard]] bool WaitFor(SaboteurState state, double maxSeconds = 60.0) {
        return WaitUntil([state] { return State() == state; }, maxSeconds);
    }

    // Judges by the green channel: a white road has 1.0 and turns red as it falls. Tests that
    // expect red poll for it over a second or two instead of reading it at one instant.
    [[nodiscard]] bool IsRoadRed() { return Shown("Surface").Need<MeshRenderer>().GetMaterial()->color.g < 0.7f; }
};

TEST_F(SaboteurTest, TheFirstIsAnnouncedAndATapRemovesHim) {
    Seed({{"TIP_SABOTEUR", 1}});
    Start();
    // Nothing may appear by 74 s, while the warning has to be there 30 s later.
    Wait(74);
    EXPECT_FALSE(IsOpen("TipSaboteurWindow"));
    Wait(30);
    EXPECT_EQ(Text("Win_TipSaboteurWindow/Root/img/txtDes"), "Saboteur will destroying road\nStop him");
    EXPECT_FALSE(IsShown(THIEF)) << "waits for the warning to close";

    Tap("Win_TipSaboteurWindow/Root/btnClose");
    Wait(4);
    EXPECT_EQ(State(), SaboteurState::Move);
    EXPECT_FALSE(IsShown("fillRoot") || IsShown("Thief/ufo"));
    // The place has to be remembered before the tap, because he is gone afterwards and the smoke
    // must rise 4 units above where he stood.
    const Vec3 place = Shown(THIEF).Position();
    Tap(THIEF);
    EXPECT_FALSE(IsShown(THIEF));
    EXPECT_EQ(Shown("Smoke(Clone)").Position(), place + Vec3(0.0f, 4.0f, 0.0f));

    // The next one sets out between 74 and 76 s after the tap.
    Wait(74);
    EXPECT_EQ(State(), SaboteurState::None);
    Wait(2);
    EXPECT_EQ(State(), SaboteurState::Move);
    EXPECT_FALSE(IsShown("fillRoot"));
    EXPECT_EQ(StoredInt("TIP_SABOTEUR"), 0);
}

TEST_F(SaboteurTest, LeftAloneHeSlowsTheCarsUntilTheRoadHealsEvenAcrossARestart) {
    StartWith(R"("saboteur_frequency": 2)");
    ASSERT_TRUE(WaitFor(SaboteurState::Wait));
    Wait(7.5);
    // Half full after 7.5 s means 15 s in all if it fills evenly, which agrees with the 8 s
    // allowed for the damage to follow.
    EXPECT_NEAR(Shown("fillRoot/imgBG/imgFill").Need<Image>().fillAmount, 0.5f, 0.01f);
    EXPECT_TRUE(WaitUntil([&] { return IsRoadRed(); }, 1.3));
    EXPECT_FALSE(IsShown("Surface/light"));
    EXPECT_EQ(Speed(), 1.0f);

    ASSERT_TRUE(WaitFor(SaboteurState::Destory, 8));
    Wait(30);
    EXPECT_FALSE(IsShown(THIEF));
    // The time away counts towards healing: 30 s + 60 s away + 58 s = 148 s, and the road must be
    // whole within the next 3 s.
    Restart(60);
    Wait(58);
    EXPECT_EQ(Speed(), 0.75f);
    EXPECT_TRUE(IsShown("btnRepair") && IsShown("Surface/light"));

    ASSERT_TRUE(WaitFor(SaboteurState::None, 3));
    Wait(1);
    EXPECT_EQ(Speed(), 1.0f);
    EXPECT_FALSE(IsShown("btnRepair") || IsShown("Surface/light"));
    // The stored time has to be cleared as well, or the damage would come back at the next start.
    EXPECT_EQ(StoredFloat("SABOTEUR_DESTORY_TIME"), 0.0);
}

TEST_F(SaboteurTest, TheRepairButtonMendsTheRoadForAnAdAndHasAHandOnlyOnce) {
    StartWith(R"("saboteur_frequency": 10)");
    ASSERT_TRUE(WaitUntil([&] { return IsShown("btnRepair/hand"); }));
    Tap("BottomPanel/btnRepair");
    Wait(1);
    EXPECT_EQ(Text("Win_RepairSaboteurWindow/Root/img/txtGold"), "Car is slowed down for 90s!");
    // Declining the offer must leave the damage in place, so the cars stay at three quarters of
    // their speed.
    Tap("btnNoThank");
    Wait(1);
    EXPECT_EQ(Speed(), 0.75f);

    Tap("BottomPanel/btnRepair");
    Wait(1);
    // The road is caught while red, just before the tap, so that its normal colour afterwards is
    // the work of the repair.
    ASSERT_TRUE(WaitUntil([&] { return IsRoadRed(); }, 2));
    // The test does not wait between this tap and the checks, so the road and the speed must be
    // restored while the ad is still up.
    Tap("Root/btnRepair");
    EXPECT_TRUE(IsShown("HouseAd"));
    EXPECT_FALSE(IsRoadRed());
    EXPECT_EQ(Speed(), 1.0f);

    // The next damage brings the button back, but the hand was used up by the first.
    ASSERT_TRUE(WaitFor(SaboteurState::Destory));
    Wait(1);
    EXPECT_TRUE(IsShown("BottomPanel/btnRepair"));
    EXPECT_FALSE(IsShown("btnRepair/hand"));
    EXPECT_EQ(StoredInt("TIP_REPAIR"), 0);
}

// Grade 5 is below the level of 5.5 in the first case, and the switch is off in the second. With a
// frequency of 1 s, a saboteur let through would be out within the 5 s. The seeded damage must run
// out in that time too, though the feature is closed.
TEST_F(SaboteurTest, NoneComesBelowTheLevelOrWithTheSwitchOffButADamageStillEnds) {
    for (const char* gate :
         {R"("saboteur_enable": true, "saboteur_level": 5.5)", R"("saboteur_enable": false, "saboteur_level": 1)"}) {
        SCOPED_TRACE(gate);
        Seed({{"SABOTEUR_DESTORY_TIME", 1.0}});
        SetRemoteValues(fmt::format(R"("saboteur_frequency": 1, {})", gate));
        Start();
        Wait(5);
        EXPECT_EQ(State(), SaboteurState::None);
        Quit();
    }
}

// Repeats the tap on three screen shapes, from tall and narrow to nearly square, since the
// camera's view decides where on the screen he stands.
TEST_F(SaboteurTest, HeCanBeTappedOnEveryDeviceAndBringsHisUfoToTheThirdWorld) {
    SeedWorld(2, {});
    Seed({{"Grade", 101}, {"Station_Index", 2}, {"Road0", 3}, {"Road1", 3}});
    for (const auto& [width, height] : {std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)}) {
        config.size = {width, height};
        StartWith(R"("saboteur_frequency": 2)");
        ASSERT_TRUE(WaitFor(SaboteurState::Wait));
        EXPECT_TRUE(IsShown("Thief/ufo"));
        Tap(THIEF);
        EXPECT_EQ(State(), SaboteurState::None) << width;
        Quit();
    }
}

// The values are zero, negative or far outside a speed factor; -3e38 is close to the lowest finite
// float. The speed must still end up between 0 and 1.
TEST_F(SaboteurTest, AbsurdRemoteValuesLeaveEveryPositionANumberAndNoCarStuck) {
    for (const char* values : {R"("saboteur_movetime": 0, "saboteur_countdown": 0, "saboteur_slowspeed": 1)",
                               R"("saboteur_movetime": -1, "saboteur_countdown": 1, "saboteur_slowspeed": 7)",
                               R"("saboteur_movetime": 0, "saboteur_countdown": -1, "saboteur_slowspeed": -3e38)"}) {
        SCOPED_TRACE(values);
        StartWith(fmt::format(R"("saboteur_frequency": 40, "saboteur_slowtime": 10, {})", values));
        ASSERT_TRUE(WaitFor(SaboteurState::Destory));
        // Damage lasts 10 s here, so after 9 s the distorted speed is still in force when it is
        // read.
        Wait(9);
        EXPECT_THAT(Speed(), testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f)));
        // NaN has to be asked for explicitly, because every ordered comparison with it is false
        // and it would otherwise spread unnoticed into the positions.
        EXPECT_FALSE(any(isnan(SaboteurMgr::Instance().CurSaboteurInfo()->Data().position)));
        for (int index = 0; index < 6; ++index)
            EXPECT_FALSE(any(isnan(Car(index).Position())));

        ASSERT_TRUE(WaitFor(SaboteurState::None));
        // The cars have to leave the road and then earn again; a car held at speed 0 would keep
        // the first of these from happening.
        EXPECT_TRUE(WaitUntil([] { return CarMgr::Instance().IsEmptyDriveCar(0); }, 30));
        const double gold = Gold();
        EXPECT_TRUE(WaitUntil([&] { return Gold() > gold; }, 20));
        Quit();
    }
}

// With both times at 0, only the open warning can hold the first one back. After it closes, 22 s
// are enough for the first to finish and the second to set out, and the damage of no length leaves
// the speed at 1.
TEST_F(SaboteurTest, WithNoTimeBetweenTwoTheFirstStillWaitsForTheWarning) {
    Seed({{"TIP_SABOTEUR", 1}});
    StartWith(R"("saboteur_frequency": 0, "saboteur_slowtime": 0)");
    Wait(3);
    EXPECT_EQ(State(), SaboteurState::None);
    Tap("Win_TipSaboteurWindow/Root/btnClose");
    Wait(22);
    EXPECT_EQ(State(), SaboteurState::Move) << "the second";
    EXPECT_EQ(Speed(), 1.0f);
}

} // namespace
} // namespace lapfield
