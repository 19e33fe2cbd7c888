/*
 * Builds the curve, its polyline and its list of marker meetings one from the other, each at first
 * use, and keeps them. MarkersBetween() then only searches the finished list, which is sorted
 * because FindMeetings() walks the path forwards.
 */
#include "world/paths/Spliner.h"

#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>

namespace lapfield::Splining {
namespace {

constexpr float PROBES_PER_UNIT = 4.0f;
constexpr float MAX_PROBES = 10000.0f;

} // namespace

const BezierPath& Spliner::Bezier() const {
    if (!bezier_) {
        Spline spline;
        if (spline_)
            Parse(*spline_, spline);
        bezier_ = BezierPath::FromSpline(spline);
    }
    return *bezier_;
}

const VertexPath& Spliner::Path() const {
    return path_ ? *path_ : path_.emplace(Bezier());
}

std::span<const MarkerMeeting> Spliner::MarkersBetween(float fromT, float toT) const {
    if (!meetings_)
        meetings_ = FindMeetings();
    // The stretch excludes fromT and includes toT: a marker at 0.3 belongs to the stretch from 0
    // to 0.3, not to the one from 0.3 to 0.6. The span points into meetings_ and so lives no
    // longer than this component.
    const auto first = std::ranges::upper_bound(*meetings_, fromT, {}, &MarkerMeeting::t);
    auto last = first;
    while (last != meetings_->end() && last->t <= toT)
        ++last;
    return {first, last};
}

void Spliner::Load(Fields& fields) {
    // Only the pointer is kept, so the data must still exist when Bezier() first parses it.
    spline_ = fields.Take("path");
    if (!spline_)
        fields.Source().Report("a Spliner needs \"path\"");
}

/// Drives the path once in very small steps.
std::vector<MarkerMeeting> Spliner::FindMeetings() const {
    std::vector<MarkerMeeting> meetings;
    const float probes = std::min(MAX_PROBES, std::ceil(Path().Length() * PROBES_PER_UNIT));
    // Probing starts at 1 because a meeting at t = 0 would be left out by a stretch that begins at
    // 0. A path of length 10 gets 40 probes, 0.25 units apart; one of length 0 gets none, so
    // nothing is divided by zero.
    for (int probe = 1; probe <= static_cast<int>(probes); ++probe) {
        const float t = static_cast<float>(probe) / probes;
        // Leaving out the marker met last keeps it from being recorded again at each probe within
        // its reach.
        const int index =
            Bezier().GetClosestRootPoint(Path().GetPoint(t), meetings.empty() ? -1 : meetings.back().index);
        if (index >= 0)
            meetings.push_back({t, index, Bezier().GetDriftData(index)});
    }
    return meetings;
}

} // namespace lapfield::Splining
