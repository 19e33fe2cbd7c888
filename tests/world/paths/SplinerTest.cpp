/*
 * Checks which root point lies near a position, where a fraction of the path's length falls and
 * which markers lie between two fractions. The first test builds a BezierPath from bare points;
 * the others get a Spliner from scene text through the fixture's Build.
 */
#include "world/paths/Spliner.h"

#include "support/EngineTest.h"
#include "support/Yaw.h"

#include <gmock/gmock.h>

namespace lapfield::Splining {
namespace {

using testing::ElementsAre;

std::vector<Vec3> PointsEvery(float step, int count) {
    std::vector<Vec3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.push_back(RIGHT * step * static_cast<float>(i));
    return points;
}

TEST(BezierPathTest, FindsMarkersAtTheirControlPoints) {
    const BezierPath open(PointsEvery(10.0f, 10), false, {{101.0f, 0.0f}});
    // Ten points put the roots at x = 0, 30, 60 and 90. A root is found up to and including 12
    // units away; beyond that the answer is -1.
    EXPECT_EQ(open.GetClosestRootPoint({12.0f, 0.0f, 0.0f}, -1), 0);
    EXPECT_EQ(open.GetClosestRootPoint({12.1f, 0.0f, 0.0f}, -1), -1);
    EXPECT_EQ(open.GetClosestRootPoint({90.0f, 0.0f, 0.0f}, -1), 3);
    EXPECT_EQ(open.GetDriftData(3), Vec2(0.0f));

    const BezierPath closed(PointsEvery(1.0f, 12), true, {});
    // At three points to an index, 4 would mean point 12, one past the end. The last point is
    // expected, not a wrap to 0.
    EXPECT_EQ(closed.GetPointPos(4).x, 11.0f);
    EXPECT_EQ(closed.GetClosestRootPoint({10.0f, 0.0f, 0.0f}, -1), 2);
    EXPECT_EQ(closed.GetClosestRootPoint({10.0f, 0.0f, 0.0f}, 2), 3);
}

class SplinerTest : public EngineTest {
protected:
    /// 40 units along z, a quarter circle of radius 10, and 40 along x.
    Spliner& Corner() {
        return Build(R"(
position: [500, 0, 0]
Spliner:
  path:
    round: 10
    anchors: [[0, 0], {at: [0, 20], marker: 101}, {at: [0, 50], marker: 1, exit: 0}, {at: [30, 50], marker: [102, 2]}, [50, 50]]
)")
            .Need<Spliner>();
    }
};

TEST_F(SplinerTest, PlacesMoversByFractionOfTheLength) {
    const VertexPath& path = Corner().Path();
    EXPECT_NEAR(path.Length(), 80.0f + 5.0f * glm::pi<float>(), 0.02f);

    // Half of 95.71 is 47.85: the straight 40 and 7.85 of the arc's 15.71, hence 45 degrees.
    const Pose middle = path.GetPose(0.5f);
    EXPECT_NEAR(glm::distance(middle.position, Vec3(10.0f, 0.0f, 40.0f)), 10.0f, 0.02f);
    EXPECT_NEAR(YawOf(middle.rotation), 45.0f, 0.3f);

    EXPECT_EQ(path.GetPoint(-0.5f), Vec3(0.0f));
    EXPECT_EQ(path.GetPoint(1.2f), Vec3(50.0f, 0.0f, 50.0f));
    // Loop takes -0.75 to 0.25 by adding 1; Reverse folds 1.75 back to 2 - 1.75.
    EXPECT_EQ(path.GetPoint(-0.75f, EndOfPathInstruction::Loop), path.GetPoint(0.25f));
    EXPECT_EQ(path.GetPoint(1.75f, EndOfPathInstruction::Reverse), path.GetPoint(0.25f));
}

TEST_F(SplinerTest, MeetsEveryMarkerOnceAndInOrderAtAnySpeed) {
    const Spliner& spliner = Corner();
    for (const float step : {0.0007f, 0.125f, 0.4f, 3.0f}) {
        std::vector<Vec2> met;
        for (float t = 0.0f; t < 1.0f; t += step) {
            // Neighbouring calls share a bound, so a marker on it must count for just one of them.
            // A step of 0.4 ends with 0.8 to 1.2, past the end of the path.
            for (const MarkerMeeting& meeting : spliner.MarkersBetween(t, t + step))
                met.push_back(meeting.data);
        }
        EXPECT_THAT(met, ElementsAre(Vec2(101, 0), Vec2(1, 0), Vec2(0, 0), Vec2(102, 2))) << step;
    }
}

TEST_F(SplinerTest, ABrokenPathIsReportedAndStaysUsable) {
    const Spliner& spliner = Build("Spliner: {path: No/Such#lap}").Need<Spliner>();
    EXPECT_EQ(spliner.Path().GetPose(0.5f).position, Vec3(0.0f));
    EXPECT_TRUE(spliner.MarkersBetween(0.0f, 1.0f).empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No/Such")));
}

} // namespace
} // namespace lapfield::Splining
