// A stretch of a spline measured out by distance, for ribbons and for things set beside a road.
#pragma once

#include "engine/models/Spline.h"

namespace lapfield {

class Fields;

class Track {
public:
    struct Stop {
        Vec3 position;
        Vec3 tangent;
        float distance;

        /// The point that lies so far to the right of the track.
        [[nodiscard]] Vec3 Beside(float offset) const;
    };

    /// The fields may narrow it: `span` to two anchors, `share` to two fractions of that, `trim` by two lengths.
    [[nodiscard]] static std::optional<Track> Read(const Data& spline, Fields& fields);

    /// Distances from the spline's start.
    [[nodiscard]] float From() const { return from_; }
    [[nodiscard]] float To() const { return to_; }

    [[nodiscard]] Stop At(float distance) const;

    /// The two ends and as few stops between them as look smooth.
    [[nodiscard]] std::vector<Stop> Between(float from, float to) const;

    /// Where the knots with that marker lie.
    [[nodiscard]] std::vector<Stop> Marked(Vec2 marker) const;

    /// Measured on the ground.
    [[nodiscard]] float DistanceTo(Vec3 point) const;

private:
    explicit Track(Spline spline);

    void KeepAnchors(int first, int last);

    Spline spline_;
    std::vector<Stop> stops_;
    std::vector<float> knotDistances_;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

} // namespace lapfield
