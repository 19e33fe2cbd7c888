/*
 * Samples a spline into stops, more densely where it bends, and measures the distance of each stop
 * and knot from the start. Read builds a track and then only moves from_ and to_, while the stops
 * and knot distances go on covering the whole spline. Distances given to the queries therefore
 * count from the spline's start, not from the kept stretch.
 */
#include "engine/models/Track.h"

#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr float MAX_STEP_ANGLE = 0.2f; // Radians.
constexpr float MIN_STEP = 0.05f;

// Adds up how far the unit tangent moves between probes, which for small turns is close to the
// angle in radians. A quarter circle adds up to about 1.56, which gives 8 steps; a straight piece
// gives 1.
int StepCount(const SplineSegment& segment) {
    constexpr int PROBES = 4;
    float turn = 0.0f;
    for (int i = 0; i < PROBES; ++i) {
        const float t = static_cast<float>(i) / PROBES;
        turn += glm::distance(segment.TangentAt(t), segment.TangentAt(t + 1.0f / PROBES));
    }
    return std::max(1, static_cast<int>(std::ceil(turn / MAX_STEP_ANGLE)));
}

} // namespace

Vec3 Track::Stop::Beside(float offset) const {
    return position + LookRotation(tangent) * RIGHT * offset;
}

// Needs at least one knot. The 0 in knotDistances_ is the first knot's, and each segment adds the
// distance of its end.
Track::Track(Spline spline) : spline_(std::move(spline)), knotDistances_{0.0f} {
    stops_.push_back({spline_.knots.front().position, spline_.knots.front().tangent, 0.0f});
    for (int index = 0; index < spline_.SegmentCount(); ++index) {
        const SplineSegment segment = spline_.Segment(index);
        const int steps = StepCount(segment);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 point = segment.PointAt(t);
            // Neighbouring stops stay more than MIN_STEP apart, so At never divides by zero.
            // Length is taken from the last stop kept, so skipped steps are not lost.
            if (const float length = glm::distance(stops_.back().position, point); length > MIN_STEP)
                stops_.push_back({point, segment.TangentAt(t), stops_.back().distance + length});
        }
        knotDistances_.push_back(stops_.back().distance);
    }
    to_ = stops_.back().distance;
}

std::optional<Track> Track::Read(const Data& spline, Fields& fields) {
    std::vector<int> span;
    Vec2 share(0.0f, 1.0f);
    Vec2 trim(0.0f);
    fields.Read("span", span);
    fields.Read("share", share);
    fields.Read("trim", trim);
    Spline parsed;
    if (!Parse(spline, parsed))
        return std::nullopt;
    Track track(std::move(parsed));
    if (span.size() == 2)
        track.KeepAnchors(span[0], span[1]);
    else if (!span.empty())
        spline.Report("a span is two anchor numbers");
    // The share applies to what the span left, and the trim comes off after it: 10 to 30 with
    // share (0.25, 1) and trim (1, 2) becomes 16 to 28.
    const Vec2 ends = track.from_ + (track.to_ - track.from_) * share;
    track.from_ = ends.x + trim.x;
    track.to_ = ends.y - trim.y;
    if (track.stops_.size() < 2 || track.from_ >= track.to_) {
        spline.Report("nothing is left of this spline");
        return std::nullopt;
    }
    return track;
}

Track::Stop Track::At(float distance) const {
    // Leaving out the first and last stop gives every distance a pair to lie between. Beyond the
    // ends the position runs on in a straight line, while the tangent stays that of the end.
    const auto next = std::ranges::lower_bound(stops_.begin() + 1, stops_.end() - 1, distance, {}, &Stop::distance);
    const Stop& previous = *(next - 1);
    const float fraction = (distance - previous.distance) / (next->distance - previous.distance);
    return {glm::mix(previous.position, next->position, fraction),
            glm::mix(previous.tangent, next->tangent, glm::clamp(fraction, 0.0f, 1.0f)), distance};
}

std::vector<Track::Stop> Track::Between(float from, float to) const {
    std::vector<Stop> stops{At(from)};
    for (const Stop& stop : stops_) {
        // The margin keeps a stop from nearly coinciding with one of the ends.
        if (stop.distance > from + MIN_STEP && stop.distance < to - MIN_STEP)
            stops.push_back(stop);
    }
    stops.push_back(At(to));
    return stops;
}

std::vector<Track::Stop> Track::Marked(Vec2 marker) const {
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < spline_.knots.size(); ++i) {
        const float distance = knotDistances_[i];
        if (spline_.knots[i].marker == marker && distance >= from_ && distance <= to_)
            stops.push_back(At(distance));
    }
    return stops;
}

float Track::DistanceTo(Vec3 point) const {
    const auto onGround = [](Vec3 v) { return Vec2(v.x, v.z); };
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const Vec2 step = onGround(stops_[i].position - stops_[i - 1].position);
        const Vec2 toPoint = onGround(point - stops_[i - 1].position);
        // The floor keeps a vertical step, which has no length on the ground, from dividing by
        // zero.
        const float along = glm::clamp(glm::dot(toPoint, step) / std::max(glm::dot(step, step), MIN_STEP), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(toPoint, step * along));
    }
    return nearest;
}

/// A negative number counts from the end. The arcs of both end anchors are kept whole.
void Track::KeepAnchors(int first, int last) {
    const int count = spline_.knots.back().anchor + 1;
    first += first < 0 ? count : 0;
    last += last < 0 ? count : 0;
    // Starts at the far end, so a first anchor beyond the last one leaves an empty stretch, which
    // Read refuses.
    from_ = to_;
    for (std::size_t i = 0; i < spline_.knots.size(); ++i) {
        if (spline_.knots[i].anchor >= first)
            from_ = std::min(from_, knotDistances_[i]);
        if (spline_.knots[i].anchor <= last)
            to_ = knotDistances_[i];
    }
}

} // namespace lapfield
