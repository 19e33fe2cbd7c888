// A cubic Bézier spline in scene coordinates, with one path marker for each anchor.
#pragma once

#include "engine/models/Spline.h"

#include <limits>

namespace lapfield::Splining {

class BezierPath {
public:
    /// The marker of an anchor that only shapes the path. It is never met.
    static constexpr Vec2 NO_MARKER{std::numeric_limits<float>::lowest(), 0.0f};

    /// Anchor k is point 3k, with the control points of its segment after it. Missing markers are (0, 0).
    BezierPath(std::vector<Vec3> points, bool isClosed, std::vector<Vec2> drifts);

    /// An open path whose marker points are the curve's marked knots; a closed curve ends where it began.
    [[nodiscard]] static BezierPath FromSpline(const Spline& spline);

    [[nodiscard]] bool IsClosed() const { return isClosed_; }
    [[nodiscard]] int NumPoints() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] int NumAnchorPoints() const { return (NumPoints() + (isClosed_ ? 0 : 2)) / 3; }
    [[nodiscard]] int NumSegments() const { return NumAnchorPoints() - (isClosed_ ? 0 : 1); }

    [[nodiscard]] Vec3 GetPoint(int i) const { return points_[i]; }
    [[nodiscard]] Vec3 GetFirsetPoint() const { return GetPoint(0); }
    [[nodiscard]] SplineSegment GetSegment(int index) const;

    /// Marker i lies at GetPointPos(i + 1).
    [[nodiscard]] Vec3 GetPointPos(int index) const;

    /// The first marker other than `lastIndex` within 2 units of the position, or -1.
    [[nodiscard]] int GetClosestRootPoint(Vec3 position, int lastIndex) const;

    /// Each marker's kind in x and its parameter in y.
    [[nodiscard]] const std::vector<Vec2>& Drifts() const { return drifts_; }
    [[nodiscard]] Vec2 GetDriftData(int index) const { return drifts_[index]; }

private:
    std::vector<Vec3> points_;
    bool isClosed_;
    std::vector<Vec2> drifts_;
};

} // namespace lapfield::Splining
