/*
 * Plays through the showroom where new cars are delivered: a test seeds stored values, starts the
 * game, taps and waits, then reads windows, texts, cameras and saved numbers. Seeds and the screen
 * size come before the start, because the game launches with them. Messages sent directly stand in
 * for gifts and for requests that a button would refuse. ShowroomPlay holds the shared steps, and
 * FullShowroom builds on it to measure, through the showroom's camera, what can be read and
 * reached at several screen sizes. Many waits are tuned to moments within a delivery, so a change
 * to its timing shifts what they catch.
 */
#include "economy/currency/CurrencyMgr.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinViews.h"
#include "features/skins/SkinWindow.h"
#include "support/BusWatch.h"
#include "support/PlayTest.h"
#include "world/cars/CarMgr.h"
#include "world/input/PlayerMgr.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both paths end in the same name, so the parent is what tells the button that opens the showroom
// from the one inside it that asks for a car.
constexpr const char* HUD_BUTTON = "TopPanel/btnNewCar";
constexpr const char* GET_BUTTON = "btnRoot/btnNewCar";
// Seconds that cover a whole delivery, from the request until the helicopter is gone and the back
// button works again.
constexpr double DELIVERY_TIME = 7.0;

class ShowroomPlay : public PlayTest {
protected:
    void StartWithCars(int count) {
        // The stored number is one less than the count of cars: five cars are seeded as 4.
        Seed({{"BottomCarData0", count - 1}, {"Teach_Index", 7}, {"Teach_Skin", 1}});
        Start();
        Wait(1);
    }

    // Puts the first `count` skins at level 1. Call it before StartWithCars, which starts the game
    // on the seeded values.
    void SeedSkins(int count) {
        for (int i = 0; i < count; ++i)
            Seed({{fmt::format("New_Skin_Level_{}", i), 1}});
    }

    bool IsUsable(std::string_view button) { return Shown(button).Need<Button>().IsEnabled(); }

    // A multiset keeps duplicates, so a result of just 14 proves that exactly one car of that
    // world wears the skin. Cars without a skin add nothing.
    static std::multiset<int> WornSkins(int worldID) {
        std::multiset<int> worn;
        for (const auto& car : CarMgr::Instance().GetCarInfoList(worldID)) {
            if (car->NewSkinInfo())
                worn.insert(car->NewSkinInfo()->SkinIndex());
        }
        return worn;
    }
};

/// Bounds on the screen, in pixels from the bottom left, of points in an object's space.
Rect SeenRect(const Camera& camera, const Object& space, const std::vector<Vec3>& points) {
    // The bounds start inside out, so that the first point replaces both corners. The upper one
    // needs lowest(), because min() of a float is a tiny positive number. With no points the
    // rectangle stays inverted.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& point : points) {
        const Vec2 seen(camera.WorldToScreen(space.ToWorld(point)));
        bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
    }
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with 0 to
    // 10 beside 10 to 20, the test 10 < 10 fails.
    return all(lessThan(a.min, b.max)) && all(lessThan(b.min, a.max));
}

TEST_F(ShowroomPlay, TheFirstHandIsWhollyOnScreenBesideTheDiamondButtonOnEveryDevice) {
    for (const auto& [width, height] : {std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size is set before the start, and Quit ends the round, so that the next size gets a
        // game of its own.
        config.size = {width, height};
        StartWithCars(9);
        Tap(HUD_BUTTON);
        ASSERT_TRUE(IsShown("btnDiamond") && IsShown("btnRoot/btnNewCar/hand"));
        Canvas::UpdateLayout();
        const Rect hand = Canvas::ScreenRect(Shown("btnRoot/btnNewCar/hand"));
        const Rect screen{Vec2(0.0f), Vec2(width, height)};
        EXPECT_TRUE(screen.Contains(hand.min) && screen.Contains(hand.max));
        for (const char* neighbour : {"btnRoot/btnNewCar/txtDes", "btnRoot/btnDiamond"})
            EXPECT_FALSE(Overlap(hand, Canvas::ScreenRect(Shown(neighbour)))) << "the hand hides " << neighbour;
        Quit();
    }
}

TEST_F(ShowroomPlay, TheFirstCarIsFreeIsFlownInAndDrivesInEveryWorldAfterItsNotice) {
    // Opens a second world, whose cars are checked below along with those of the first.
    Seed({{"UnlockStationId1", 1}});
    StartWithCars(5);
    // Kept to prove that leaving the showroom gives back the very same view of the road.
    const Mat4 playCamera = Shown("MainCamera").WorldMatrix();
    Tap(HUD_BUTTON);
    EXPECT_THAT(Windows(), ElementsAre("SkinWindow"));
    EXPECT_FALSE(IsShown("btnDiamond"));
    EXPECT_TRUE(IsShown("btnRoot/btnNewCar/hand"));
    Canvas::UpdateLayout();
    const Rect button = Canvas::ScreenRect(Shown(GET_BUTTON));
    const Rect label = Canvas::ScreenRect(Shown("btnRoot/btnNewCar/txtDes"));
    EXPECT_GE(label.min.x, button.min.x + 30.0f);
    EXPECT_LE(label.max.x, button.max.x - 30.0f);
    EXPECT_FALSE(Overlap(Canvas::ScreenRect(Shown("btnRoot/btnNewCar/hand")), label)) << "the hand hides the label";

    Tap(GET_BUTTON);
    Wait(2);
    // Two seconds in, the car still hangs from the helicopter. At 3.45 seconds it has to be within
    // 0.1 of its bay, and only after the full delivery does its level label show.
    EXPECT_TRUE(IsShown("Helicopter/spawnPos/Skin14"));
    EXPECT_FALSE(IsShown("Level14") || IsShown("btnRoot/btnNewCar/hand") || IsUsable("btnBack"));
    Wait(1.45);
    // The bays are children of CarRoot in the order of the skin indices, so child 14 is the bay of
    // skin 14.
    const Vec3 bay = SkinViews::Instance().Owner().Need("CarRoot").Child(14).Position();
    EXPECT_LT(glm::distance(Shown("CarRoot/Skin14").Position(), bay), 0.1f) << "the copy comes down on its bay";
    Wait(DELIVERY_TIME);
    EXPECT_EQ(Text("Level14/txtRoot/level"), "Lv 01");
    EXPECT_FALSE(IsShown("Helicopter"));

    Tap("btnBack");
    Wait(0.5);
    EXPECT_EQ(Text("Win_NewCarWindow/Root/img/gold/txtDes"), "new car can get 10% more coin");
    const Mesh* delivered = SkinViews::Instance().CarBody(14);
    // The body must also differ from that of skin 0, or the comparison below could pass with one
    // mesh shared by all skins.
    ASSERT_TRUE(delivered && delivered != SkinViews::Instance().CarBody(0));
    EXPECT_EQ(Shown("Win_NewCarWindow/Root/img/car/body").Need<MeshRenderer>().GetMesh(), delivered);
    EXPECT_FALSE(IsShown("Win_NewCarWindow/Root/img/imgIcon"));
    // The delivered skin is worn only once the notice is confirmed, and then by one car in each of
    // the two worlds.
    EXPECT_THAT(WornSkins(0), IsEmpty());
    Tap("Win_NewCarWindow/Root/btnSure");
    Wait(0.5);
    EXPECT_THAT(WornSkins(0), ElementsAre(14));
    EXPECT_THAT(WornSkins(1), ElementsAre(14));
    // Two worlds have a car with this skin, but only one such car may be on show.
    EXPECT_EQ(AllShown("Car/skin/Skin14").size(), 1u);
    EXPECT_FALSE(IsShown("SkinCamera"));
    EXPECT_EQ(Shown("MainCamera").WorldMatrix(), playCamera);

    Tap(HUD_BUTTON);
    EXPECT_FALSE(IsShown("btnRoot/btnNewCar/hand"));
    Tap("btnBack");
    EXPECT_THAT(Windows(), ElementsAre("MainWindow"));
    // Starting again proves that the choice of the car was saved, not just held in memory.
    Restart();
    EXPECT_THAT(WornSkins(0), ElementsAre(14));
}

TEST_F(ShowroomPlay, ClosingItsWindowInAnyWayLeavesTheShowroomOnce) {
    StartWithCars(5);
    // Watching begins after the start. Take hands over what came since the last call, so a second
    // message for the same closing would fail the check.
    BusWatch<SendType::CloseNewSkin> bus;
    Tap(HUD_BUTTON);
    Tap("btnBack");
    EXPECT_THAT(bus.Take(), ElementsAre(SendType::CloseNewSkin)) << "by the back button";

    Tap(HUD_BUTTON);
    Tap(GET_BUTTON);
    Wait(DELIVERY_TIME);
    // Closes the window through the manager instead of the button. The message must still come
    // once, and the play camera and the notice must follow.
    WindowMgr::Instance().CloseWindow("SkinWindow");
    EXPECT_THAT(bus.Take(), ElementsAre(SendType::CloseNewSkin));
    EXPECT_FALSE(IsShown("SkinCamera"));
    EXPECT_TRUE(IsShown("MainCamera"));
    EXPECT_THAT(Windows(), ElementsAre("NewCarWindow"));
    // Three quarters of the width lies in the right half of the screen, so the touch has to count
    // as the right one.
    Send::SendMsg<SendType::CtrlDown>(PointerEventData{Vec2(0.75f, 0.5f) * Canvas::ScreenSize()});
    EXPECT_TRUE(PlayerMgr::Instance().IsClickRightSpeedUp()) << "touches still steer the showroom";

    WindowMgr::Instance().OpenWindow<SkinWindow>(); // Without the showroom, as a window alone.
    WindowMgr::Instance().CloseWindow("SkinWindow");
    EXPECT_THAT(bus.Take(), IsEmpty());
}

TEST_F(ShowroomPlay, TheWaitIsShortenedByPlayByTimeAwayAndByWatchedVideos) {
    // Seconds left until the next car, read afresh at each call.
    const auto wait = [] { return SkinMgr::Instance().GetNewTime(); };
    Seed({{"GET_NEW_SKIN_TIME", 7200.0}, {"HAS_CLICK_SKIN", 1}});
    StartWithCars(5);
    Wait(9.5);
    // One second from the start and 9.5 here leave 7189.5 of the 7200 seconds, shown rounded up as
    // 7190, which is 01:59:50.
    EXPECT_EQ(Text("btnNewCar/txtTime"), "01:59:50\nGet New Car");
    Tap(HUD_BUTTON);

    Tap(GET_BUTTON);
    Wait(1);
    // Closing the advert after a second earns nothing: the wait has only run on by the six seconds
    // spent here.
    Tap("HouseAd/btnClose");
    Wait(5);
    EXPECT_NEAR(wait(), 7184, 2);
    Tap(GET_BUTTON);
    Wait(6);
    // A video watched to its end takes off an hour: 7184 less 6 seconds of play and 3600 is 3578.
    EXPECT_NEAR(wait(), 3578, 2);

    Away(-5000);
    EXPECT_NEAR(wait(), 3578, 2) << "a clock that was set back";
    // Time away counts across a restart, so 1000 seconds leave 2578. The 3000 that follow are more
    // than what is left, and the button offers the car at once instead of a negative time.
    Restart(1000);
    EXPECT_NEAR(wait(), 2578, 3);
    Away(3000);
    EXPECT_EQ(Text("btnNewCar/txtTime"), "Get New Car");
    EXPECT_EQ(StoredInt("RANDOM_SKIN_REWARD_COUNT"), std::nullopt);
}

TEST_F(ShowroomPlay, DiamondsBuyCarsFromTheShortListWhileTheyLast) {
    config.noAds = true;
    Seed({{"GET_NEW_SKIN_TIME", 7200.0}});
    SeedDiamonds(599);
    StartWithCars(9);
    Tap(HUD_BUTTON);
    EXPECT_FALSE(IsUsable(GET_BUTTON));
    for (int i = 0; i < 6; ++i) {
        Tap("btnDiamond");
        Wait(0.8 * i); // Each cuts the last delivery short at a later point.
    }
    // Sent past the button, this request meets a balance of 99 and must be refused as well, not
    // merely hidden behind a disabled button.
    Send::SendMsg<SendType::AddNewSkin>(CatchType::Diamond);
    Wait(DELIVERY_TIME);

    int levels = 0;
    for (const SkinInfo* skin : SkinMgr::Instance().GetUnlockNewSkinList()) {
        EXPECT_THAT(skin->SkinIndex(), testing::AnyOf(6, 7, 8, 9, 12, 14, 15, 16, 17));
        EXPECT_EQ(Text(fmt::format("Level{:02}/txtRoot/level", skin->SkinIndex())), skin->GetLevelDes());
        // Levels are summed because a skin may come up twice and rise a level instead of joining
        // the list. Six taps with 599 diamonds at 100 a car pay for five levels and leave 99.
        levels += skin->Level();
    }
    EXPECT_EQ(levels, 5);
    EXPECT_EQ(CurrencyMgr::Instance().SuperGold().ToString(), "99");
    EXPECT_EQ(Shown("CarRoot").ChildCount(), SkinMgr::SKIN_COUNT) << "no copy is left behind";
    EXPECT_GT(SkinMgr::Instance().GetNewTime(), 7100.0f);
    EXPECT_FALSE(IsUsable("btnDiamond"));
    EXPECT_TRUE(IsUsable("btnBack"));
}

TEST_F(ShowroomPlay, TheCameraStaysOnADeliveryThatFollowsAnotherAndThenTipsAboutTooFewCars) {
    // Five skins already match five cars, so the deliveries below leave more skins than cars to
    // wear them, which brings up the tip at the end.
    SeedSkins(5);
    StartWithCars(5);
    Tap(HUD_BUTTON);
    const Object& camera = Shown("SkinCamera");
    const Mat4 atRest = camera.WorldMatrix();
    Tap(GET_BUTTON);
    Wait(4); // The helicopter is leaving, and the camera is about to turn back.
    Send::SendMsg<SendType::AddSignSkin>(23, 1);
    Wait(0.6);
    // Taken once the camera has settled on the second delivery. Exact equality later shows that
    // neither the first delivery's turning back nor the drag has moved it.
    const Mat4 onTheBay = camera.WorldMatrix();
    Wait(1);
    Drag({0.2f, 0.5f}, {0.8f, 0.3f});
    EXPECT_EQ(camera.WorldMatrix(), onTheBay);
    EXPECT_FALSE(IsOpen("SkinTipWindow"));

    Wait(DELIVERY_TIME);
    // Column 2 of the matrix is the camera's viewing axis, so this compares where it looks and
    // leaves its position out.
    EXPECT_LT(glm::distance(camera.WorldMatrix()[2], atRest[2]), 1e-4f);
    Tap("Win_SkinTipWindow/Root/btnSure");
    EXPECT_THAT(Windows(), ElementsAre("SkinWindow"));
}

TEST_F(ShowroomPlay, AGiftOfSeveralLevelsArrivesWhileItIsHiddenAndPaysOnEveryLap) {
    StartWithCars(5);
    BusWatch<SendType::NewSkinChange, SendType::ShowNewCarAnimOver> bus;
    // Index 24 is unknown and is only logged. The valid gift after it must still announce three
    // level changes, one for each level, but a single end of the animation.
    Send::SendMsg<SendType::AddSignSkin>(24, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Skin index not exist : 24")));
    Send::SendMsg<SendType::AddSignSkin>(3, 3);
    Wait(DELIVERY_TIME);
    EXPECT_THAT(bus.Take(), ElementsAre(SendType::NewSkinChange, SendType::NewSkinChange, SendType::NewSkinChange,
                                        SendType::ShowNewCarAnimOver));
    EXPECT_THAT(Windows(), ElementsAre("MainWindow"));

    Tap(HUD_BUTTON);
    // Three levels at 10% each.
    EXPECT_EQ(Text("Level03/txtRoot/des"), "<sprite=1>x30%");
    EXPECT_EQ(AllShown("CarRoot/Skin03").size(), 1u);
    EXPECT_FALSE(IsShown("Helicopter"));
    Tap("btnBack");
    Wait(0.5);
    Tap("Win_NewCarWindow/Root/btnSure");

    std::multiset<std::string> pays;
    for (const auto& car : CarMgr::Instance().GetCarInfoList(0)) {
        BigNumber before = CurrencyMgr::Instance().CurrentGold();
        Send::SendMsg<SendType::AddEarn>(car.get());
        // The gain is doubled to make it whole: 45 becomes 90, and 45 with 30% more is 58.5, which
        // becomes 117. The multiset sorts text, not numbers, so "117" stands before "90".
        pays.insert(BigNumber(CurrencyMgr::Instance().CurrentGold()).Minus(before).Times(2.0).ToString());
    }
    EXPECT_THAT(pays, ElementsAre("117", "90", "90", "90", "90"));
}

/// The showroom as seen through its camera at one screen size, with every bay filled.
class FullShowroom : public ShowroomPlay, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr float TURNTABLE_RADIUS = 4.9f; // And 0.8 high, in the bays' units.
    static constexpr float LEAST_LETTERS = 22.0f;   // Canvas units.

    // The camera is looked up last, because it is shown only after the showroom has been opened.
    void SetUp() override {
        ShowroomPlay::SetUp();
        SeedSkins(SkinMgr::SKIN_COUNT);
        config.size = {GetParam().first, GetParam().second};
        StartWithCars(5);
        Tap(HUD_BUTTON);
        Wait(1);
        camera_ = &Shown("SkinCamera").Need<Camera>();
    }

    /// Points of a turntable's side and top, as seen.
    std::vector<Vec2> Turntable(int bay) {
        const Object& bays = Shown("CarRoot");
        std::vector<Vec2> seen;
        // Steps of 11.25 degrees at half and full radius, each at the foot and at the top, give
        // 128 points for a bay.
        for (int step = 0; step < 32; ++step) {
            const float angle = glm::radians(360.0f / 32.0f * static_cast<float>(step));
            for (const float reach : {0.5f, 1.0f}) {
                const Vec3 offset(std::cos(angle), 0.0f, std::sin(angle));
                for (const float top : {0.0f, 0.8f}) {
                    const Vec3 point = bays.Child(bay).LocalPosition() + offset * TURNTABLE_RADIUS * reach + UP * top;
                    seen.emplace_back(camera_->WorldToScreen(bays.ToWorld(point)));
                }
            }
        }
        return seen;
    }

    Rect Label(int bay) {
        const Object& label = Shown(fmt::format("Level{:02}/txtRoot", bay));
        // All four corners are projected, since in perspective a tilted label is no longer an
        // upright rectangle on the screen.
        const Rect box = label.LocalRect();
        return SeenRect(*camera_, label,
                        {Vec3(box.min, 0.0f), Vec3(box.max, 0.0f), Vec3(box.min.x, box.max.y, 0.0f),
                         Vec3(box.max.x, box.min.y, 0.0f)});
    }

    /// The height of the label's letters on the screen, in canvas units.
    float LetterHeight(int bay) {
        Object& text = Shown(fmt::format("Level{:02}/txtRoot/level", bay));
        // The class needs its namespace here, because the fixture's own Text function hides it.
        const float half = text.Need<lapfield::Text>().style.fontSize / 2.0f;
        const Rect seen = SeenRect(*camera_, text, {Vec3(0.0f, -half, 0.0f), Vec3(0.0f, half, 0.0f)});
        // Scales pixels by the canvas width over the screen width: on a screen twice as wide as
        // the canvas, 44 pixels are 22 units, just enough.
        return seen.Size().y * Canvas::WIDTH / Canvas::ScreenSize().x;
    }

    /// Where a bay may be seen whole: above the tray and the first hand, and on the screen.
    bool IsClear(const std::vector<Vec2>& points) {
        Canvas::UpdateLayout();
        // Here y grows upwards, so the tray's max.y is its top edge and the lower bound of the
        // clear area.
        const Rect clear{{0.0f, Canvas::ScreenRect(Shown("Win_SkinWindow/Root/tray")).max.y}, Canvas::ScreenSize()};
        const Rect hand = Canvas::ScreenRect(Shown("btnRoot/btnNewCar/hand"));
        return std::ranges::all_of(points, [&](Vec2 point) { return clear.Contains(point) && !hand.Contains(point); });
    }

    const Camera* camera_ = nullptr;
};

TEST_P(FullShowroom, EveryLabelIsReadableAndHangsOnItsOwnBay) {
    for (int bay = 0; bay < SkinMgr::SKIN_COUNT; ++bay) {
        SCOPED_TRACE(fmt::format("bay {}", bay));
        EXPECT_GE(LetterHeight(bay), LEAST_LETTERS);
        const Rect label = Label(bay);
        for (int other = 0; other < SkinMgr::SKIN_COUNT; ++other) {
            // A label may cover its own turntable, on which it hangs, but no other one.
            if (other == bay)
                continue;
            EXPECT_FALSE(std::ranges::any_of(Turntable(other), [&](Vec2 point) { return label.Contains(point); }))
                << "over bay " << other;
            EXPECT_FALSE(Overlap(label, Label(other))) << "over the label of bay " << other;
        }
    }
}

TEST_P(FullShowroom, DraggingBringsEveryBayAndThePavilionsTrophyClearOfTheTrayAndTheHand) {
    const auto drag = [&](const Object& space, Vec3 point) {
        const auto seen = [&] {
            const Vec2 at = Vec2(camera_->WorldToScreen(space.ToWorld(point))) / Canvas::ScreenSize();
            // Drag takes fractions of the screen measured from the top, while the camera gives
            // pixels from the bottom, so y is turned over.
            return Vec2(at.x, 1.0f - at.y);
        };
        const Vec2 middle(0.5f, 0.45f);
        for (int i = 0; i < 4; ++i) {
            // Pulls the point towards the middle. The limit of 0.4 keeps the finger on the screen:
            // from 0.5 it ends between 0.1 and 0.9. A point further off needs several drags, and
            // each one measures again what is left.
            Drag(middle, middle + glm::clamp(middle - seen(), -0.4f, 0.4f));
            Wait(0.3);
        }
        return seen();
    };
    const Object& bays = Shown("CarRoot");
    for (int bay = 0; bay < SkinMgr::SKIN_COUNT; ++bay) {
        SCOPED_TRACE(fmt::format("bay {}", bay));
        const Vec2 at = drag(bays, bays.Child(bay).LocalPosition());
        EXPECT_TRUE(IsClear(Turntable(bay))) << "at " << at.x << ", " << at.y;
        const Rect label = Label(bay);
        EXPECT_TRUE(IsClear({label.min, label.max})) << "its label at " << at.x << ", " << at.y;
        for (int other = 0; other < SkinMgr::SKIN_COUNT; ++other) {
            const Rect seen = Label(other);
            // Neighbours that happen to be in clear view from here must be readable too, not only
            // the bay that was dragged to.
            if (IsClear({seen.min, seen.max})) {
                EXPECT_GE(LetterHeight(other), LEAST_LETTERS) << "bay " << other << " seen beside it";
            }
        }
    }
    constexpr Vec3 TROPHY_FOOT{0.0f, 7.5f, 46.5f}; // On the pavilion's roof, in the showroom model's units,
    constexpr Vec3 TROPHY_TOP{0.0f, 12.0f, 46.5f}; // and its brim.
    const Object& model = Shown("Grounds/model");
    drag(model, TROPHY_TOP);
    const auto seen = [&](Vec3 point) { return Vec2(camera_->WorldToScreen(model.ToWorld(point))); };
    EXPECT_TRUE(IsClear({seen(TROPHY_FOOT), seen(TROPHY_TOP)})) << seen(TROPHY_TOP).y;
}

INSTANTIATE_TEST_SUITE_P(Screens, FullShowroom,
                         testing::Values(std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)));

TEST_F(ShowroomPlay, AShowroomWithoutBaysCanStillBeLeft) {
    // This template has a CarRoot without children, so looking up a bay fails. The two errors are
    // expected, and the back button must work although no delivery could run.
    assets.Write("Templates/Skin/SkinRoot.yaml", "SkinViews: {}\nchildren:\n  CarRoot: {}\n  LevelRoot: {}\n"
                                                 "  CameraRig: {children: {SkinCamera: {}}}\n  spawnAnim: {}\n"
                                                 "  Helicopter: {children: {spawnPos: {}}}\n");
    StartWithCars(5);
    Tap(HUD_BUTTON);
    Tap(GET_BUTTON);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of range"), HasSubstr("Can't find")));
    EXPECT_TRUE(IsUsable("Root/btnBack"));
}

TEST_F(ShowroomPlay, AbsurdStoredValuesAreHeldWithinBounds) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Seed({{"GET_NEW_SKIN_TIME", 1e30},
          {"New_Skin_Level_0", -3},
          {"New_Skin_Level_14", MOST},
          {"RANDOM_SKIN_REWARD_COUNT", MOST}});
    Start();
    EXPECT_NEAR(SkinMgr::Instance().GetNewTime(), 7200.0f, 2.0f);
    Send::SendMsg<SendType::AddSignSkin>(0, 1);
    Send::SendMsg<SendType::AddNewSkin>(CatchType::Free);
    // The stored -3 counts as no level, so one gift makes it 1 and not -2. The values already at
    // the largest int stay there instead of overflowing.
    EXPECT_EQ(StoredInt("New_Skin_Level_0"), 1);
    EXPECT_EQ(StoredInt("New_Skin_Level_14"), MOST);
    EXPECT_EQ(StoredInt("RANDOM_SKIN_REWARD_COUNT"), MOST);
}

} // namespace
} // namespace lapfield
