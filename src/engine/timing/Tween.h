// Tweens change a value over game time. Each starts from the value it finds when it is made, and ends with its owner.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace lapfield {

class Object;
struct TweenState;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InQuart,
    InOutQuart,
};

/// Maps a fraction of time, from 0 to 1, to a fraction of the way.
[[nodiscard]] float Eased(Ease ease, float fraction);

enum class PathType { Linear, CatmullRom };

/// Refers to a running tween; once that has ended, every operation does nothing. The default easing is OutQuad.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetTimeScale(float scale) const;
    Tween OnComplete(std::function<void()> action) const;

    /// Stops where it is, without completing.
    void Kill() const;
    [[nodiscard]] bool IsRunning() const;

    /// Calls `apply` every step with the eased fraction of the way; the last call has exactly 1.
    static Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply);
    static Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);

    static Tween Move(Object& object, Vec3 worldPosition, float seconds);
    static Tween LocalMove(Object& object, Vec3 localPosition, float seconds);
    static Tween LocalMoveY(Object& object, float y, float seconds);
    static Tween LocalMoveZ(Object& object, float z, float seconds);
    static Tween AnchorMoveX(Object& object, float x, float seconds);
    static Tween AnchorMoveY(Object& object, float y, float seconds);
    static Tween Scale(Object& object, Vec3 localScale, float seconds);

    /// Both take the shortest way round.
    static Tween Rotate(Object& object, Quat worldRotation, float seconds);
    static Tween LocalRotate(Object& object, Quat localRotation, float seconds);

    /// From where the object is through the world points, at an even pace before easing.
    static Tween Path(Object& object, const std::vector<Vec3>& points, float seconds, PathType type);

private:
    std::weak_ptr<TweenState> state_;
};

class TweenRunner {
public:
    Tween Start(Lifetime owner, float seconds, std::function<void(float)> apply);
    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> running_;
    std::vector<std::shared_ptr<TweenState>> started_; ///< They join the others when the next step begins.
};

} // namespace lapfield
