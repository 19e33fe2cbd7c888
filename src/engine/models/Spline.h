// A smooth line through authored anchors: what a mover follows, and what a road is drawn along.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace lapfield {

struct Data;

/// One cubic Bézier piece.
struct SplineSegment {
    Vec3 start;
    Vec3 startHandle;
    Vec3 endHandle;
    Vec3 end;

    [[nodiscard]] Vec3 PointAt(float t) const;

    /// A unit vector, unless the segment has no length.
    [[nodiscard]] Vec3 TangentAt(float t) const;
    [[nodiscard]] float EstimateLength() const;
};

struct Spline {
    struct Knot {
        Vec3 position{0.0f};
        Vec3 tangent{0.0f};
        std::optional<Vec2> marker; ///< A kind and a parameter, whose meaning is the game's.
        int anchor = 0;             ///< The authored anchor it comes from. A rounded corner makes two knots.
    };

    [[nodiscard]] int SegmentCount() const;

    /// From that knot to the next, with handles that make it a circular arc where the tangents allow one.
    [[nodiscard]] SplineSegment Segment(int index) const;

    std::vector<Knot> knots;
    bool closed = false;
};

/// Reads a reference to a curve, a list of anchors, or a map with `anchors`; docs/assets.md has the format.
bool Parse(const Data& data, Spline& out);

/// Reads [x, y, z], or [x, z] for a point on the ground.
bool ParsePlace(const Data& data, Vec3& out);

} // namespace lapfield
