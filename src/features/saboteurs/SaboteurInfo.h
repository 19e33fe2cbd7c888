// The one saboteur: he walks to the road, works at it for a while, and leaves it damaged unless he is stopped.
#pragma once

#include "world/paths/VertexPath.h"

namespace lapfield {

namespace Splining {
class Spliner;
}

enum class SaboteurState { None, Move, Wait, Destory };

using SaboteurData = Splining::Pose;

class SaboteurInfo {
public:
    /// Resumes a stored damage. Without a path the record never steps.
    explicit SaboteurInfo(const Splining::Spliner* spliner);

    [[nodiscard]] SaboteurState CurState() const { return saboteurState_; }
    [[nodiscard]] const SaboteurData& Data() const { return saboteurData_; }

    /// Seconds of damage left.
    [[nodiscard]] float DestoryTime() const { return destoryTime_; }

    /// The share of the wait beside the road that has passed.
    [[nodiscard]] float GetDestoryProgress() const;

    void StartMove() { saboteurState_ = SaboteurState::Move; }

    /// Ends a walk, a wait or a damage alike, and sends ClearSaboteur.
    void ClearData();

    void Updata();

private:
    void Move();
    void Wait();
    void Destory();
    void SetDestoryTime(float seconds);

    const Splining::Spliner* spliner_;
    SaboteurData saboteurData_{Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f)};
    SaboteurState saboteurState_ = SaboteurState::None;
    float destoryTime_;
    float moveTime_ = 0.0f;
    float waitTime_ = 0.0f;
};

} // namespace lapfield
