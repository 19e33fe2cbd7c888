/*
 * Advances running tweens by a fixed time per step and hands the eased fraction to a callback. The
 * factories build such a callback around an object's getter and setter, and come together in
 * Progress, which registers it with the engine's TweenRunner. The runner owns the states and a
 * Tween holds a weak pointer, so its setters have no effect once the state is gone. The object is
 * captured by reference; its Lifetime is what keeps the callback from running after it.
 */
#include "engine/timing/Tween.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace lapfield {

struct TweenState {
    [[nodiscard]] bool IsRunning() const { return !ended && !owner.expired(); }

    // A duration of zero fails the test below on the first step, so the division is never reached
    // with it. The last call passes 1 without going through the easing.
    void Advance() {
        constexpr float ROUNDING = 1e-4f; // Summed frame times fall just short of a whole duration.
        elapsed += Time::DELTA * timeScale;
        if (elapsed < duration - ROUNDING) {
            apply(Eased(ease, elapsed / duration));
            return;
        }
        // Set before the callbacks, so that they see the tween as finished, and OnComplete called
        // from one cannot replace the function that is running.
        ended = true;
        apply(1.0f);
        if (onComplete)
            onComplete();
    }

    Lifetime owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float timeScale = 1.0f;
    Ease ease = Ease::OutQuad;
    bool ended = false;
};

namespace {

constexpr int PATH_RESOLUTION = 10;

// Samples a curve through the points, ten samples to a stretch: 3 points give 1 + 2 * 10 = 21. The
// clamped index repeats the first and last points as the missing neighbours at the ends. Needs at
// least one point, which Path ensures by putting the object's position first.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    const auto last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> curve{points.front()};
    for (int i = 0; i < last; ++i) {
        for (int sample = 1; sample <= PATH_RESOLUTION; ++sample) {
            const float t = static_cast<float>(sample) / PATH_RESOLUTION;
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    return curve;
}

// Walks the legs and uses up the distance: with legs of 3 and 4, a distance of 5 leaves 2 for the
// second leg, which is its middle. A leg of zero length is passed over, since no distance from 0
// up is less than it, and so never divides. Past the end it gives the last point.
Vec3 PointAlong(const std::vector<Vec3>& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float leg = glm::distance(line[i - 1], line[i]);
        if (distance < leg)
            return glm::mix(line[i - 1], line[i], distance / leg);
        distance -= leg;
    }
    return line.back();
}

/// Tweens one coordinate and leaves the others to whoever else moves them.
template <class Vector>
Tween TweenAxis(Object& object, Vector (Object::*get)() const, void (Object::*set)(Vector), int axis, float to,
                float seconds) {
    // The start is read once, here; the whole vector is read again at every call, so that changes
    // to the other coordinates survive.
    return Tween::Value(object, (object.*get)()[axis], to, seconds, [&object, get, set, axis](float value) {
        Vector position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    });
}

template <class Vector>
Tween TweenVector(Object& object, Vector from, Vector to, void (Object::*set)(Vector), float seconds) {
    // Writes all coordinates at each step, unlike TweenAxis. Of two such tweens on one property,
    // the one started later writes last and wins.
    return Tween::Progress(object, seconds, [=, &object](float t) { (object.*set)(glm::mix(from, to, t)); });
}

Tween TweenRotation(Object& object, Quat from, Quat to, void (Object::*set)(Quat), float seconds) {
    return Tween::Progress(object, seconds, [=, &object](float t) { (object.*set)(glm::slerp(from, to, t)); });
}

} // namespace

// The clamp keeps the fraction in range for the easing curves. Halfway through the time, OutQuad
// gives 0.75 and OutCubic 0.875.
float Eased(Ease ease, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Ease::OutCubic:
        return glm::cubicEaseOut(t);
    case Ease::InQuart:
        return glm::quarticEaseIn(t);
    case Ease::InOutQuart:
        return glm::quarticEaseInOut(t);
    }
    return t;
}

// Applies from the next step. Since Start does not call `apply`, an ease chained onto a new tween
// covers it from its first value.
Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock())
        state->ease = ease;
    return *this;
}

// Scales the time added from now on and keeps what has elapsed: 2 runs the rest in half the time,
// 0 holds the tween in place.
Tween Tween::SetTimeScale(float scale) const {
    if (const auto state = state_.lock())
        state->timeScale = scale;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    // An ended state can still be alive until the runner erases it, so the flag is tested as well
    // as the pointer.
    if (const auto state = state_.lock(); state && !state->ended)
        state->onComplete = std::move(action);
    return *this;
}

// Step tests each tween just before it advances, so one killed by an earlier callback does not
// move again in the same step.
void Tween::Kill() const {
    if (const auto state = state_.lock())
        state->ended = true;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

Tween Tween::Progress(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    return Engine::Get().Tweens().Start(owner.Life(), seconds, std::move(apply));
}

Tween Tween::Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Progress(owner, seconds, [from, to, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); });
}

Tween Tween::Move(Object& object, Vec3 worldPosition, float seconds) {
    return TweenVector(object, object.Position(), worldPosition, &Object::SetPosition, seconds);
}

Tween Tween::LocalMove(Object& object, Vec3 localPosition, float seconds) {
    return TweenVector(object, object.LocalPosition(), localPosition, &Object::SetLocalPosition, seconds);
}

Tween Tween::LocalMoveY(Object& object, float y, float seconds) {
    return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, y, seconds);
}

Tween Tween::LocalMoveZ(Object& object, float z, float seconds) {
    return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, 2, z, seconds);
}

Tween Tween::AnchorMoveX(Object& object, float x, float seconds) {
    return TweenAxis(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition, 0, x, seconds);
}

Tween Tween::AnchorMoveY(Object& object, float y, float seconds) {
    return TweenAxis(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition, 1, y, seconds);
}

Tween Tween::Scale(Object& object, Vec3 localScale, float seconds) {
    return TweenVector(object, object.LocalScale(), localScale, &Object::SetLocalScale, seconds);
}

Tween Tween::Rotate(Object& object, Quat worldRotation, float seconds) {
    return TweenRotation(object, object.Rotation(), worldRotation, &Object::SetRotation, seconds);
}

Tween Tween::LocalRotate(Object& object, Quat localRotation, float seconds) {
    return TweenRotation(object, object.LocalRotation(), localRotation, &Object::SetLocalRotation, seconds);
}

Tween Tween::Path(Object& object, const std::vector<Vec3>& points, float seconds, PathType type) {
    std::vector<Vec3> line{object.Position()};
    line.insert(line.end(), points.begin(), points.end());
    if (type == PathType::CatmullRom)
        line = Smoothed(line);
    // The length of all legs turns the eased fraction into a distance, which gives long and short
    // legs the same speed.
    float length = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return Progress(object, seconds, [&object, line = std::move(line), length](float t) {
        // At 1 the last point is taken directly, because summed legs can round to slightly off the
        // end.
        object.SetPosition(t < 1.0f ? PointAlong(line, t * length) : line.back());
    });
}

// The first call of `apply` comes with the next Step, which leaves the caller time to chain
// setters.
Tween TweenRunner::Start(Lifetime owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = seconds;
    state->apply = std::move(apply);
    started_.push_back(state);
    return Tween(state);
}

// Callbacks may start tweens while the loop runs. These wait in started_, so running_ is not
// reallocated under the loop, and they first advance one step later.
void TweenRunner::Step() {
    running_.insert(running_.end(), started_.begin(), started_.end());
    started_.clear();
    for (const auto& state : running_) {
        if (state->IsRunning())
            state->Advance();
    }
    std::erase_if(running_, [](const auto& state) { return !state->IsRunning(); });
}

} // namespace lapfield
