/*
 * Builds small objects from template text, lets time pass and checks the transforms that the world
 * components produce. The fixture registers the game's components first, because the templates
 * name them.
 */
#include "app/GameComponents.h"
#include "engine/effects/TrailRenderer.h"
#include "support/EngineTest.h"
#include "support/Yaw.h"

namespace lapfield {
namespace {

class WorldComponentsTest : public EngineTest {
protected:
    WorldComponentsTest() { RegisterGameComponents(engine->Registry()); }
};

TEST_F(WorldComponentsTest, ASpinnerTurnsAboutItsObjectsOwnAxis) {
    const Object& wheel = Build("{rotation: [0, 90, 0], XRotateProxy: {speed: 90, dir: -1}}");
    Wait(1.0f);
    // The yaw points forward along the world's x axis, where a turn about that axis would change
    // nothing. Turning -90 degrees about the wheel's own x axis lifts it to straight up.
    EXPECT_LT(glm::distance(wheel.Rotation() * FORWARD, UP), 1e-3f);
}

TEST_F(WorldComponentsTest, AScalePulsesBetweenItsBounds) {
    const Object& pulse = Build("ScaleProxy: {minScale: 0.5, maxScale: 2, speed: 3}");
    // At 3 per second, a third of a second covers the way from 1 to 2, and each half second the
    // 1.5 between the bounds.
    for (const auto& [seconds, scale] : {std::pair(1.0f / 3.0f, 2.0f), {0.5f, 0.5f}, {0.5f, 2.0f}}) {
        Wait(seconds);
        EXPECT_NEAR(pulse.LocalScale().y, scale, 0.21f);
    }
}

TEST_F(WorldComponentsTest, TheCarParkIsLaidOutByRowsOrByColumns) {
    const Object& rows = Build("{ParkPosProxy: {starPos: 0}, children: {place: {}}}");
    ASSERT_EQ(rows.ChildCount(), 24);
    EXPECT_EQ(rows.Child(8).Name(), "ParkPos_8");
    EXPECT_EQ(rows.Child(8).LocalPosition(), Vec3(-8.0f, 0.0f, -8.0f));

    Object& columns = Build("{ParkPosSortProxy: {starPos: 0, RowCount: 2}, children: {a: {}, b: {}, c: {}}}");
    // With two places to a column, the second lies further along z and the third begins a new
    // column.
    EXPECT_EQ(columns.Need("CarPos_1").LocalPosition(), Vec3(0.0f, 0.0f, -8.0f));
    EXPECT_EQ(columns.Need("CarPos_2").LocalPosition(), Vec3(-4.0f, 0.0f, 0.0f));
}

TEST_F(WorldComponentsTest, ATestCarDriftsAtTheMarkersOfItsPath) {
    Object& car = Build(R"(
        TestCarMove: {spliner: path}
        children:
          path: {Spliner: {path: [[0, 0], {at: [0, 30], marker: 1}, {at: [0, 60], marker: 0}, [0, 300]]}}
          Car: {}
          Trail: {children: {left: {TrailRenderer: {}}}})");
    const auto& trail = car.Need<TrailRenderer>("Trail/left");
    // At 30 units a second the car is at 45, between the markers at 30 and 60, so it drifts. After
    // 3.1 seconds it is near 93, past the marker that ends the drift.
    Wait(1.5f);
    EXPECT_NEAR(car.Position().z, 45.0f, 0.01f);
    EXPECT_NEAR(YawOf(car.Need("Car").LocalRotation()), 40.0f, 0.01f);
    EXPECT_TRUE(trail.IsEnabled());
    Wait(1.6f);
    EXPECT_EQ(car.Need("Car").LocalRotation(), NO_ROTATION);
    EXPECT_FALSE(trail.IsEnabled());
}

} // namespace
} // namespace lapfield
