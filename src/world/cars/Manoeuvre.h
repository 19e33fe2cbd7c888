// A straight drive across the car park: the car turns towards its target, and straightens just before it arrives.
#pragma once

#include "engine/core/Math.h"

namespace lapfield {

class Manoeuvre {
public:
    /// Standing still.
    explicit Manoeuvre(Vec3 position = Vec3(0.0f)) : from_(position), to_(position) {}
    Manoeuvre(Vec3 from, Quat startRotation, Vec3 to);

    /// Seconds at speed ratio 1.
    [[nodiscard]] float Duration() const { return duration_; }
    void SetProgress(float fraction) { progress_ = fraction; }

    [[nodiscard]] Vec3 Position() const { return progress_ < 1.0f ? glm::mix(from_, to_, progress_) : to_; }
    [[nodiscard]] Quat Rotation() const;

private:
    Vec3 from_;
    Vec3 to_;
    Quat startRotation_ = NO_ROTATION;
    float duration_ = 0.0f;
    float progress_ = 1.0f;
};

} // namespace lapfield
