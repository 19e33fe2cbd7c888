// Checks every world and road level in the assets against what the game and the cameras need of them.
#include "engine/Assets.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "support/EngineTest.h"
#include "world/PerWorld.h"
#include "world/paths/PathItemView.h"
#include "world/paths/Spliner.h"
#include "world/scene/CameraAdapt.h"

#include <algorithm>
#include <array>

namespace lapfield {
namespace {

using Splining::MarkerMeeting;
using Splining::Spliner;

constexpr int ROAD_LEVELS = 3;
// Full widths, indexed by level less one.
constexpr std::array<float, ROAD_LEVELS> ROAD_WIDTHS{7.5f, 9.5f, 11.5f};
// The number of intervals, so a loop that includes both ends looks at 1001 points.
constexpr int PROBES = 1000;
constexpr Vec2 REWARD{101.0f, 0.0f};
// The first half of a marker; the second half is the step, from 1 to 3.
constexpr float SPEED_CUBE = 102.0f;
constexpr Vec3 UNDER_EARNINGS{81.5f, 0.0f, -9.7f};

/// On the ground, as (x, z): what a car's centre must stay out of.
constexpr Rect STATION_AND_QUEUE{{88.0f, 7.0f}, {114.0f, 62.0f}};
// Overlaps the station's zone, and together they cover an area that is not a rectangle.
constexpr Rect WALKWAYS{{88.0f, 44.0f}, {145.0f, 62.0f}};
constexpr Rect CAR_PARK{{50.0f, 8.0f}, {80.0f, 44.0f}};

Vec3 PointOf(const Spliner& lap, const MarkerMeeting& meeting) {
    // A meeting with index 0 belongs to the curve's point 1.
    return lap.Bezier().GetPointPos(meeting.index + 1);
}

/// A step's looks are never shown together, so the larger counts.
int TrianglesOfSteps(const Object& steps) {
    // A step with looks of 300 and 500 triangles adds 500. Each step must have a mesh renderer on
    // both of its first two children.
    int total = 0;
    for (const Object* step : steps.Children())
        total += std::max(step->Child(0).Need<MeshRenderer>().TriangleCount(),
                          step->Child(1).Need<MeshRenderer>().TriangleCount());
    return total;
}

int TrianglesOf(Object& object) {
    int total = 0;
    for (MeshRenderer* renderer : object.GetInChildren<MeshRenderer>())
        total += renderer->TriangleCount();
    return total;
}

class ShippedWorldsTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// This world's child of the object at `path` in a template. It stays hidden, so no component starts.
    Object& WorldIn(std::string_view source, std::string_view path = "") {
        Object& hidden = Object::Create("Hidden");
        // Must come before the template is instantiated under it, or the components would start.
        hidden.SetActive(false);
        const Object& worlds = Object::Instantiate(*engine->GetAssets().Get<Template>(source), &hidden).Need(path);
        // The children are picked by world number, so their count has to match the number of
        // worlds.
        EXPECT_EQ(worlds.ChildCount(), WORLD_COUNT);
        return worlds.Child(GetParam());
    }

    // Levels count from 1 while children count from 0. A failed assertion in `check` ends the
    // check of that lap only, and the remaining laps are still visited.
    void ForEachLap(const std::function<void(int level, const Spliner& lap)>& check) {
        const Object& world = WorldIn("Templates/Road/PathRoot");
        ASSERT_EQ(world.ChildCount(), ROAD_LEVELS);
        for (int level = 1; level <= ROAD_LEVELS; ++level) {
            const auto& view = world.Child(level - 1).Need<PathItemView>();
            // The first level needs at least one lap, the higher ones at least two.
            EXPECT_GE(view.CarPathList().size(), level == 1 ? 1U : 2U);
            EXPECT_NEAR(view.EnterPath()->Path().Length(), 90.0f, 10.0f);
            EXPECT_GT(view.OuterPath()->Path().Length(), 0.0f);
            for (const Spliner* lap : view.CarPathList()) {
                // Names the lap in failures reported from inside `check`, which does not know the
                // path of its object.
                SCOPED_TRACE(lap->Owner().Path());
                check(level, *lap);
            }
        }
    }
};

TEST_P(ShippedWorldsTest, EveryLapMeetsAllItsMarkersAndPaysOnce) {
    Object& cubes = WorldIn("Templates/Road/RefitRoot").Need("1001");
    ForEachLap([&](int level, const Spliner& lap) {
        const std::span<const MarkerMeeting> met = lap.MarkersBetween(0.0f, 1.0f);
        const std::vector<Vec2>& markers = lap.Bezier().Drifts();
        // Ten entries of which six are NO_MARKER must give four meetings. Fewer would mean that a
        // marker is passed without being noticed.
        EXPECT_EQ(std::ssize(met), std::ssize(markers) - std::ranges::count(markers, Splining::BezierPath::NO_MARKER));
        // Starts at 1 to compare each meeting with the one before it, which also leaves an empty
        // or single-entry list alone.
        for (std::size_t i = 1; i < met.size(); ++i)
            EXPECT_GT(glm::distance(PointOf(lap, met[i - 1]), PointOf(lap, met[i])), 4.0f) << "marker " << i;

        const auto expectOneAt = [&](Vec2 marker, Vec3 place) {
            // Has to be an assertion: it leaves the lambda when the marker is absent, and the
            // iterator found below could not be dereferenced then. It also catches a marker that
            // is met twice in a lap.
            ASSERT_EQ(std::ranges::count(met, marker, &MarkerMeeting::data), 1) << marker.x << ", " << marker.y;
            const Vec3 point = PointOf(lap, *std::ranges::find(met, marker, &MarkerMeeting::data));
            EXPECT_LT(glm::distance(point, place), 4.0f) << marker.x << " is at " << point.x << ", " << point.z;
        };
        expectOneAt(REWARD, UNDER_EARNINGS);
        // Step 0 looks for the marker (102, 1) at the place of the first cube of this level, and
        // step 2 for (102, 3) at the third.
        for (int step = 0; step < 3; ++step)
            expectOneAt({SPEED_CUBE, step + 1}, cubes.Child(level - 1).Child(step).Position());
    });
}

TEST_P(ShippedWorldsTest, EveryLapRunsFromTheFrontOfTheCarParkToItsBackWithinView) {
    engine->SetScreenSize(750, 1334);
    Object& eye = Build("{rotation: [48, 155, 0], Camera: {fieldOfView: 55}}");
    // World 1 is viewed at 60 degrees and the others at 55.
    eye.Need<Camera>().fieldOfView += GetParam() == 1 ? 5.0f : 0.0f;
    ForEachLap([&](int level, const Spliner& lap) {
        const Splining::VertexPath& path = lap.Path();
        // Allows 230 to 370 units.
        EXPECT_NEAR(path.Length(), 300.0f, 70.0f);
        EXPECT_LT(glm::distance(path.GetPoint(0.0f), Vec3(66.0f, 0.0f, 47.5f)), 2.0f);
        EXPECT_LT(glm::distance(path.GetPoint(1.0f), Vec3(65.0f, 0.0f, 3.0f)), 2.0f);
        // The z part of a unit vector is above 0.9 only within about 26 degrees of straight ahead,
        // so the car both leaves and comes back heading along +z.
        EXPECT_GT((path.GetRotation(0.0f) * FORWARD).z, 0.9f);
        EXPECT_GT((path.GetRotation(1.0f) * FORWARD).z, 0.9f);

        eye.SetPosition(CameraAdapt::GetRoadPos(GetParam(), level));
        // In fractions of the screen, so a point must lie between 22.5 and 727.5 pixels across,
        // and about 187 and 1174 along the height.
        constexpr Rect BETWEEN_THE_BARS{{0.03f, 0.14f}, {0.97f, 0.88f}};
        for (int i = 0; i <= PROBES; ++i) {
            const Vec3 point = path.GetPoint(static_cast<float>(i) / PROBES);
            const Vec2 onScreen = Vec2(eye.Need<Camera>().WorldToScreen(point)) / Vec2(750.0f, 1334.0f);
            // Stops at the first bad point, so a lap that strays gives one message and not
            // hundreds.
            ASSERT_TRUE(BETWEEN_THE_BARS.Contains(onScreen)) << "out of view at " << point.x << ", " << point.z;
            for (const Rect& zone : {STATION_AND_QUEUE, WALKWAYS, CAR_PARK})
                ASSERT_FALSE(zone.Contains({point.x, point.z})) << "trespasses at " << point.x << ", " << point.z;
        }
    });
}

TEST_P(ShippedWorldsTest, TheWholeWidthOfTheRoadFitsATallPhone) {
    engine->SetScreenSize(1125, 2436);
    Object& eye = Build("{rotation: [48, 155, 0], Camera: {fieldOfView: 66}}");
    ForEachLap([&](int level, const Spliner& lap) {
        eye.SetPosition(CameraAdapt::GetRoadPos(GetParam(), level));
        // The edges are taken along the world's x axis, whatever the heading of the road. At level
        // 1 they lie 3.75 to either side of the centre.
        const Vec3 toEdge{ROAD_WIDTHS.at(level - 1) / 2.0f, 0.0f, 0.0f};
        for (int i = 0; i <= PROBES; ++i) {
            const Vec3 point = lap.Path().GetPoint(static_cast<float>(i) / PROBES);
            for (const Vec3 edge : {point - toEdge, point + toEdge}) {
                const float across = eye.Need<Camera>().WorldToScreen(edge).x;
                // Only the horizontal place counts here; the test above covers the height for the
                // centre line.
                ASSERT_TRUE(across >= 0.0f && across <= 1125.0f) << "cut off at " << point.x << ", " << point.z;
            }
        }
    });
}

TEST_P(ShippedWorldsTest, ModelsLoadAndKeepToTheirBudgets) {
    const auto expectAtMost = [](const std::string& what, int triangles, int budget) {
        // Puts the count in the test report, so that it can be read there even when the budget is
        // kept.
        RecordProperty(what, triangles);
        // A total of zero would keep to any budget, but it means that no model was loaded.
        EXPECT_GT(triangles, 0) << what;
        EXPECT_LE(triangles, budget) << what;
    };
    expectAtMost("scenery", TrianglesOf(WorldIn("Templates/Env/Scene", "Plane")), 8500);

    const Object& road = WorldIn("Templates/Road/RoadRoot");
    Object& refits = WorldIn("Templates/Road/RefitRoot");
    ASSERT_EQ(road.ChildCount(), ROAD_LEVELS);
    for (int level = 0; level < ROAD_LEVELS; ++level) {
        expectAtMost("road" + std::to_string(level + 1), TrianglesOf(road.Child(level)), 4000);
        // "1001" and "1004" have a child for each level, while "1002" and "1003" are shared, so
        // the shared ones count in full towards each level's budget.
        expectAtMost("refits" + std::to_string(level + 1),
                     TrianglesOfSteps(refits.Need("1001").Child(level)) + TrianglesOfSteps(refits.Need("1002")) +
                         TrianglesOfSteps(refits.Need("1003")) + TrianglesOfSteps(refits.Need("1004").Child(level)),
                     3500);
    }
}

// The range leaves out its end, so the parameter runs from 0 to WORLD_COUNT - 1 and serves
// directly as a child index.
INSTANTIATE_TEST_SUITE_P(World, ShippedWorldsTest, testing::Range(0, WORLD_COUNT));

} // namespace
} // namespace lapfield
