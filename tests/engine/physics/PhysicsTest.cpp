/*
 * Casts rays along z at four boxes and checks which object comes back, or null for a miss. The
 * boxes differ in depth, layer, turn and scale, and the later casts repeat the first ray after a
 * collider or object has been switched off.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace lapfield {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, HitsTheNearestLiveBoxOfTheLayerWithinReach) {
    Object& root = Build(R"(
children:
  far: {position: [0, 0, 50], scale: 10, BoxCollider: {layer: Station}}
  near: {position: [0, 0, 20], rotation: [0, 90, 0], BoxCollider: {layer: Station, centre: [0, 0, 3], size: [1, 1, 8]}}
  behind: {position: [0, 0, -5], BoxCollider: {layer: Station}}
  other: {position: [0, 0, 5], BoxCollider: {layer: Saboteur}}
)");
    const auto cast = [](float x, float reach) {
        return Physics::Raycast({{x, 0.0f, 0.0f}, FORWARD}, "Station", reach);
    };
    // The quarter turn lays the near box along x, from 3 - 4 = -1 to 3 + 4 = 7, so 0 and 6.5 hit
    // it and -2 passes. The far box is scaled to reach x = 5 and starts at depth 45: a reach of 46
    // finds it, 44 does not.
    EXPECT_EQ(cast(0.0f, 300.0f), root.Find("near"));
    EXPECT_EQ(cast(6.5f, 300.0f), root.Find("near"));
    EXPECT_EQ(cast(-2.0f, 46.0f), root.Find("far"));
    EXPECT_EQ(cast(-2.0f, 44.0f), nullptr);
    EXPECT_EQ(cast(8.0f, 300.0f), nullptr);

    root.Need<BoxCollider>("near").SetEnabled(false);
    EXPECT_EQ(cast(0.0f, 300.0f), root.Find("far"));
    root.Need("far").SetActive(false);
    EXPECT_EQ(cast(0.0f, 300.0f), nullptr);
}

} // namespace
} // namespace lapfield
