// One passenger: walks in, queues, waits in the station, rides a lap and walks out. The record is then used again.
#pragma once

#include "world/paths/VertexPath.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lapfield {

namespace Splining {
class Spliner;
}

enum class HumanState {
    None,      ///< A free record.
    Enter,     ///< Walking in, or standing in the queue.
    Outer,     ///< Walking out.
    WaitDrive, ///< In the station.
    WaitOuter, ///< In a car.
};

class HumanInfo {
public:
    /// The walk time at the end of a path, whatever its length.
    static constexpr float MOVE_END_TIME = 25.0f;

    explicit HumanInfo(int worldID) : worldID_(worldID) {}

    /// With an `initIndex`, the passenger starts that many tenths short of the first target it is given.
    void WalkIn(Splining::Spliner& path, std::string searchKey, std::optional<int> initIndex);
    void EnterStation(std::int64_t outerIndex);
    void Board() { state_ = HumanState::WaitOuter; }
    void WalkOut(Splining::Spliner& path);

    /// Frees the record and sends RemoveHumanInfo.
    void ClearData();

    /// The walk time at which to stop. A passenger never walks back to it.
    void SetTargetTime(float targetTime);

    /// Walks one frame at the world's walking speed. True for a passenger who is at the end of a path.
    [[nodiscard]] bool Update(float humanSpeed);

    [[nodiscard]] int WorldID() const { return worldID_; }
    [[nodiscard]] HumanState State() const { return state_; }
    [[nodiscard]] bool IsOnFoot() const { return state_ == HumanState::Enter || state_ == HumanState::Outer; }

    /// Names the passenger from walking in to having walked out; empty otherwise.
    [[nodiscard]] const std::string& SearchKey() const { return searchKey_; }

    /// The order of arrival at the station, in which riders leave.
    [[nodiscard]] std::int64_t OuterIndex() const { return outerIndex_; }
    [[nodiscard]] float MoveTime() const { return moveTime_; }
    [[nodiscard]] bool IsStopMove() const { return isStopMove_; }
    [[nodiscard]] float GetHumanSpeed() const { return humanSpeed_; }

    /// Worked out on request. Not for a free record.
    [[nodiscard]] Splining::Pose GetPose() const;

private:
    void SetData(Splining::Spliner& path, HumanState state);

    HumanState state_ = HumanState::None;
    float moveTime_ = 0.0f;
    float targetTime_ = 0.0f;
    float humanSpeed_ = 0.0f;
    bool isStopMove_ = true;
    int worldID_;
    std::optional<int> initIndex_;
    std::int64_t outerIndex_ = -1;
    Splining::Spliner* spliner_ = nullptr;
    std::string searchKey_;
};

} // namespace lapfield
