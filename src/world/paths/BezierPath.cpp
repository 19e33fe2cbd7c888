/*
 * Flattens a spline into one list of points and one marker per anchor, then answers lookups on
 * both. An anchor's index is shared by points_ (at three times the index) and drifts_, so
 * FromSpline() must add three points with each marker it pushes, and the last marker belongs to
 * the final anchor.
 */
#include "world/paths/BezierPath.h"

#include <algorithm>

namespace lapfield::Splining {
namespace {

constexpr float MARKER_REACH = 2.0f;

} // namespace

BezierPath::BezierPath(std::vector<Vec3> points, bool isClosed, std::vector<Vec2> drifts)
    : points_(std::move(points)), isClosed_(isClosed), drifts_(std::move(drifts)) {
    // GetClosestRootPoint() indexes drifts_ by anchor, so both counts must agree; surplus markers
    // are dropped.
    drifts_.resize(NumAnchorPoints(), Vec2(0.0f));
}

// An open curve of two knots, the first marked, gives 1 + 3 + 3 = 7 points, hence 3 anchors with
// the drifts marker, NO_MARKER, NO_MARKER.
BezierPath BezierPath::FromSpline(const Spline& spline) {
    std::vector<Vec3> points{spline.knots.empty() ? Vec3(0.0f) : spline.knots.front().position};
    std::vector<Vec2> drifts;
    for (int i = 0; i < static_cast<int>(spline.knots.size()); ++i) {
        // A marker's point is the control point after its anchor, which is off the curve in a bend. So each marker
        // gets a segment of its own that has no length.
        if (const Spline::Knot& knot = spline.knots[i]; knot.marker) {
            points.insert(points.end(), 3, knot.position);
            drifts.push_back(*knot.marker);
        }
        if (i < spline.SegmentCount()) {
            const SplineSegment segment = spline.Segment(i);
            points.insert(points.end(), {segment.startHandle, segment.endHandle, segment.end});
            drifts.push_back(NO_MARKER);
        }
    }
    drifts.push_back(NO_MARKER);
    return {std::move(points), false, std::move(drifts)};
}

SplineSegment BezierPath::GetSegment(int index) const {
    const int first = 3 * index;
    // The modulo matters only on a closed path: with 6 points, segment 1 is points 3, 4, 5 and 0.
    return {GetPoint(first), GetPoint(first + 1), GetPoint(first + 2), GetPoint((first + 3) % NumPoints())};
}

Vec3 BezierPath::GetPointPos(int index) const {
    // On an open path of 7 points, marker 1 is asked for as index 2 and gives point 4. Marker 2
    // would give point 7, which the clamp brings back to the last anchor, point 6.
    return GetPoint(std::clamp(3 * index - (isClosed_ ? 0 : 2), 0, NumPoints() - 1));
}

int BezierPath::GetClosestRootPoint(Vec3 position, int lastIndex) const {
    for (int i = 0; i < NumAnchorPoints(); ++i) {
        if (i != lastIndex && drifts_[i] != NO_MARKER && glm::distance(GetPointPos(i + 1), position) <= MARKER_REACH)
            return i;
    }
    return -1;
}

} // namespace lapfield::Splining
