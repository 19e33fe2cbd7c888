// The path component that cars, passengers and the saboteur move along. Its object's transform is never applied.
#pragma once

#include "engine/scene/Component.h"
#include "world/paths/BezierPath.h"
#include "world/paths/VertexPath.h"

#include <span>

namespace lapfield::Splining {

/// A path marker, at the place where a mover comes within its reach.
struct MarkerMeeting {
    float t;   ///< Fraction of the path.
    int index; ///< In BezierPath::Drifts.
    Vec2 data; ///< Kind and parameter.
};

/// Everything is built at the first query, so the paths of worlds that are never opened cost nothing.
class Spliner : public Component {
public:
    [[nodiscard]] const BezierPath& Bezier() const;
    [[nodiscard]] const VertexPath& Path() const;

    /// The markers met while driving from one fraction of the path to a later one, in order. Stretches that follow
    /// on from each other meet every marker exactly once, however long they are.
    [[nodiscard]] std::span<const MarkerMeeting> MarkersBetween(float fromT, float toT) const;

protected:
    void Load(Fields& fields) override;

private:
    [[nodiscard]] std::vector<MarkerMeeting> FindMeetings() const;

    const Data* spline_ = nullptr;
    mutable std::optional<BezierPath> bezier_;
    mutable std::optional<VertexPath> path_;
    mutable std::optional<std::vector<MarkerMeeting>> meetings_;
};

} // namespace lapfield::Splining
