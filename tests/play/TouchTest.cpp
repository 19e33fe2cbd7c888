/*
 * Sends pointer messages at chosen pixels into a running game and checks which part answers them.
 * Points in the world become pixels through the main camera, so a press on the station or the
 * balloon depends on where that camera stands. Handlers act while a message is being sent, so
 * results are read without a step in between.
 */
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "support/WorldTest.h"
#include "world/earnings/ClickGold.h"
#include "world/input/PlayerMgr.h"

namespace lapfield {
namespace {

constexpr Vec3 STATION{98.0f, 8.0f, 20.0f};
constexpr Vec3 BALLOON{81.47f, 18.0f, 17.34f};
constexpr Vec3 OPEN_GROUND{60.0f, 0.0f, 50.0f};

class TouchTest : public WorldTest {
protected:
    static void Touch(Message<PointerEventData> phase, Vec2 pixel) { Send::SendMsg(phase, PointerEventData{pixel}); }

    static void PressAndRelease(Vec3 pressed, Vec3 released) {
        Touch(MessageOf<SendType::CtrlDown>, Camera::Main()->WorldToScreen(pressed));
        Touch(MessageOf<SendType::CtrlUp>, Camera::Main()->WorldToScreen(released));
    }
};

TEST_F(TouchTest, EachHalfBoostsItsOwnSideForTwoSecondsFromTheLastTap) {
    SeedWorld(0, {.speed = 10});
    Start();
    const PlayerMgr& player = PlayerMgr::Instance();
    const auto middle = static_cast<float>(Engine::Get().ScreenWidth()) / 2.0f;
    // The middle pixel belongs to the right half. The tap multiplies the speed by 1.5 on top of
    // the 1.5 that remains at the end: 1.5 * 1.5 = 2.25.
    Touch(MessageOf<SendType::CtrlDown>, {middle, 500.0f});
    EXPECT_FLOAT_EQ(CarMgr::Instance().GetSpeedMul(0), 2.25f);
    EXPECT_FALSE(player.IsClickLeftSpeedUp());

    Touch(MessageOf<SendType::CtrlDown>, {middle - 1.0f, 500.0f});
    Wait(1.0);
    Touch(MessageOf<SendType::CtrlDown>, {middle, 500.0f});
    // The left tap is now 2.9 s old and the last right one 1.9 s. The first right tap is 2.9 s old
    // too, so the right boost still runs only because the second tap renewed it.
    Wait(1.9);
    EXPECT_TRUE(player.IsClickRightSpeedUp());
    EXPECT_FALSE(player.IsClickLeftSpeedUp());
    Wait(0.2);
    EXPECT_FLOAT_EQ(CarMgr::Instance().GetSpeedMul(0), 1.5f);
}

TEST_F(TouchTest, TouchesInTheShowroomSteerItsCameraAndBoostNothing) {
    Start();
    Heard<SendType::MoveSkinCamera, Vec2> moves;
    Touch(MessageOf<SendType::CtrlDrag>, {10.0f, 10.0f});
    Send::SendMsg<SendType::OpenNewSkin>();
    Touch(MessageOf<SendType::CtrlDown>, {600.0f, 500.0f});
    Touch(MessageOf<SendType::CtrlDrag>, {600.05f, 500.0f});
    Touch(MessageOf<SendType::CtrlDrag>, {350.0f, 1000.0f});
    // (350 - 600, 1000 - 500) / 1000. The drag of 0.05 pixels posts nothing and leaves the
    // starting point at 600.
    EXPECT_EQ(moves.posts, std::vector{std::tuple(Vec2(-0.25f, 0.5f))});
    EXPECT_FALSE(PlayerMgr::Instance().IsClickRightSpeedUp());
}

TEST_F(TouchTest, TheStationAnswersAWholeTapOnceItIsTaught) {
    SeedWorld(0, {.cars = 3});
    Start();
    Heard<SendType::OnWaitStationClick> taps;
    PressAndRelease(STATION, STATION);
    Buy(*BottomDataMgr::Instance().GetCurDatas().carData);
    PressAndRelease(STATION, OPEN_GROUND);
    PressAndRelease(OPEN_GROUND, STATION);
    // Covers a whole tap before the purchase, and two after it with only one end on the station.
    EXPECT_EQ(taps.Count(), 0);
    PressAndRelease(STATION, STATION);
    EXPECT_EQ(taps.Count(), 1);
}

TEST_F(TouchTest, TheBalloonTakesATapOnlyAfterLandingAndPaysOnce) {
    SetRemoteValues(R"("station_money_enabled": true, "station_money_frequency": 1, "station_money_multiplier": 0.5)");
    SeedGold(0.0);
    Start();
    Wait(0.5);
    ClickGold balloon(Shown("SceneItemView(Clone)/ClickGold"));
    Object& anchor = Object::Create("Anchor");
    anchor.SetPosition({81.0f, 15.0f, 17.0f});
    for (int step = 0; step <= Time::STEPS_PER_SECOND; ++step)
        balloon.OnUpdate(&anchor);
    ASSERT_TRUE(IsShown("ClickGold/Root"));

    Heard<SendType::ClickStationGold> taps;
    PressAndRelease(BALLOON, BALLOON);
    EXPECT_EQ(taps.Count(), 0);
    Wait(1.1);
    PressAndRelease(BALLOON, BALLOON);
    EXPECT_EQ(taps.Count(), 1);

    balloon.Click(500.0);
    balloon.Click(500.0);
    // Half of 500, by the multiplier above, and paid by the first click alone.
    EXPECT_EQ(Gold(), 250.0);
    EXPECT_FALSE(IsShown("ClickGold/Root"));
}

} // namespace
} // namespace lapfield
