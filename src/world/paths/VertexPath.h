// A Bézier path sampled into a polyline, on which movers are placed by a fraction of its length.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lapfield::Splining {

class BezierPath;

enum class EndOfPathInstruction { Loop, Reverse, Stop };

struct Pose {
    Vec3 position;
    Quat rotation; ///< Looks along the path, upright.
};

class VertexPath {
public:
    /// A vertex is kept wherever the path has turned by `maxAngleError` degrees since the last.
    explicit VertexPath(const BezierPath& bezier, float maxAngleError = 0.3f, float minVertexSpacing = 0.01f);

    [[nodiscard]] float Length() const { return length_; }

    [[nodiscard]] Vec3 GetPoint(float t, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    [[nodiscard]] Quat GetRotation(float t, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;

    [[nodiscard]] Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end) const {
        return GetPoint(distance / length_, end);
    }
    [[nodiscard]] Quat GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
        return GetRotation(distance / length_, end);
    }

    /// Position and rotation for the price of one search.
    [[nodiscard]] Pose GetPose(float t, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;

private:
    /// A place between a vertex and the next.
    struct Between {
        std::size_t previous;
        float fraction;
    };

    void AddVertex(Vec3 position, Vec3 tangent);
    [[nodiscard]] Between Locate(float t, EndOfPathInstruction end) const;

    std::vector<Pose> vertices_; ///< Two at least.
    std::vector<float> times_;   ///< For each vertex, the fraction of the length that lies before it.
    float length_ = 0.0f;
};

} // namespace lapfield::Splining
