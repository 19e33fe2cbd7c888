/*
 * Samples each Bézier segment in small steps and keeps a vertex where the path bends enough, so
 * straight stretches cost few vertices and curves many. AddVertex() records the running distance
 * in times_, which the constructor turns into fractions once the last vertex is in place. Queries
 * bring t into the range 0 to 1, find the two vertices around it with Locate() and blend between
 * them.
 */
#include "world/paths/VertexPath.h"

#include "world/paths/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace lapfield::Splining {
namespace {

constexpr float ACCURACY = 10.0f; // Samples per unit of length.
constexpr float MIN_SEGMENT_LENGTH = 0.01f;
constexpr float MAX_SEGMENT_STEPS = 10000.0f;

/// In degrees: how far the way from `before` to `after` turns at `point`.
float Bend(Vec3 before, Vec3 point, Vec3 after) {
    // Yields 0 to 180 without normalising the vectors. If two of the points coincide, both
    // arguments are 0 and so is the bend.
    const Vec3 in = point - before;
    const Vec3 out = after - point;
    return glm::degrees(std::atan2(glm::length(glm::cross(in, out)), glm::dot(in, out)));
}

// For 1.25, Loop gives 0.25, Reverse gives 0.75 on the way back, and Stop gives 1. Loop maps
// exactly 1 to the start.
float MapToPath(float t, EndOfPathInstruction end) {
    if (end == EndOfPathInstruction::Loop)
        t = glm::fract(t);
    else if (end == EndOfPathInstruction::Reverse)
        t = 1.0f - std::abs(glm::mod(t, 2.0f) - 1.0f);
    return t > 0.0f ? std::min(t, 1.0f) : 0.0f; // Also for NaN.
}

} // namespace

VertexPath::VertexPath(const BezierPath& bezier, float maxAngleError, float minVertexSpacing) {
    Vec3 previous = bezier.GetFirsetPoint();
    Vec3 endTangent = FORWARD;
    float sinceVertex = 0.0f;
    for (int index = 0; index < bezier.NumSegments(); ++index) {
        const SplineSegment segment = bezier.GetSegment(index);
        const float length = segment.EstimateLength();
        // Marker segments have no length and thus no direction to take a tangent from. Skipping
        // them leaves `previous` where it was, so the path stays joined.
        if (length < MIN_SEGMENT_LENGTH)
            continue;
        if (vertices_.empty())
            AddVertex(previous, segment.TangentAt(0.0f));
        // A length of 2.35 gives 24 steps.
        const float steps = std::min(MAX_SEGMENT_STEPS, std::ceil(length * ACCURACY));
        for (int step = 1; step <= static_cast<int>(steps); ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 point = segment.PointAt(t);
            const Vec3 next = segment.PointAt(t + 1.0f / steps);
            // The first bend catches a sharp corner between neighbouring samples; the second
            // catches a slow curve whose single steps all stay under the limit.
            const float error = std::max(Bend(previous, point, next), Bend(vertices_.back().position, point, next));
            if (error > maxAngleError && sinceVertex >= minVertexSpacing) {
                AddVertex(point, segment.TangentAt(t));
                sinceVertex = 0.0f;
            } else {
                sinceVertex += glm::distance(previous, point);
            }
            previous = point;
        }
        endTangent = segment.TangentAt(1.0f);
    }
    // Closes the polyline at the last sampled point. A path without a usable segment gets two
    // vertices at its first point, as Locate() needs a pair.
    while (vertices_.size() < 2 || vertices_.back().position != previous)
        AddVertex(previous, endTangent);
    // Until here times_ holds distances: 0, 2 and 8 become 0, 0.25 and 1. No vertex may be added
    // afterwards.
    for (float& time : times_)
        time = length_ > 0.0f ? time / length_ : 0.0f;
}

Vec3 VertexPath::GetPoint(float t, EndOfPathInstruction end) const {
    const auto [previous, fraction] = Locate(t, end);
    return glm::mix(vertices_[previous].position, vertices_[previous + 1].position, fraction);
}

Quat VertexPath::GetRotation(float t, EndOfPathInstruction end) const {
    return GetPose(t, end).rotation;
}

Pose VertexPath::GetPose(float t, EndOfPathInstruction end) const {
    const auto [previous, fraction] = Locate(t, end);
    const Pose& from = vertices_[previous];
    const Pose& to = vertices_[previous + 1];
    // A weighted sum of two unit quaternions is usually shorter than 1, hence the normalising.
    return {glm::mix(from.position, to.position, fraction),
            glm::normalize(from.rotation * (1.0f - fraction) + to.rotation * fraction)};
}

void VertexPath::AddVertex(Vec3 position, Vec3 tangent) {
    Quat rotation = LookRotation(tangent);
    if (!vertices_.empty()) {
        length_ += glm::distance(vertices_.back().position, position);
        // Of the two quaternions for a rotation, the nearer one, so that neighbours can simply be blended.
        if (glm::dot(vertices_.back().rotation, rotation) < 0.0f)
            rotation = -rotation;
    }
    vertices_.push_back({position, rotation});
    times_.push_back(length_);
}

VertexPath::Between VertexPath::Locate(float t, EndOfPathInstruction end) const {
    t = MapToPath(t, end);
    // Leaving out the first and last entry keeps both `next` and `next - 1` valid for any t. With
    // times 0, 0.25 and 1, t = 0.4 gives previous 1 and fraction 0.15 / 0.75 = 0.2.
    const auto next = std::lower_bound(times_.begin() + 1, times_.end() - 1, t);
    const float from = *(next - 1);
    const float span = *next - from;
    return {static_cast<std::size_t>(next - times_.begin()) - 1, span > 0.0f ? (t - from) / span : 0.0f};
}

} // namespace lapfield::Splining
