/*
 * Keeps a passenger's progress as a walk time, 0 at the start of a path and 25 at its end. SetData
 * starts a path, SetTargetTime says how far to go, Update advances the time, and GetPose looks up
 * the position for it.
 */
#include "world/passengers/HumanInfo.h"

#include "engine/core/Time.h"
#include "framework/core/Send.h"
#include "world/paths/Spliner.h"

namespace lapfield {

void HumanInfo::WalkIn(Splining::Spliner& path, std::string searchKey, std::optional<int> initIndex) {
    searchKey_ = std::move(searchKey);
    initIndex_ = initIndex;
    SetData(path, HumanState::Enter);
}

void HumanInfo::EnterStation(std::int64_t outerIndex) {
    state_ = HumanState::WaitDrive;
    outerIndex_ = outerIndex;
}

void HumanInfo::WalkOut(Splining::Spliner& path) {
    SetData(path, HumanState::Outer);
    SetTargetTime(MOVE_END_TIME);
}

void HumanInfo::ClearData() {
    state_ = HumanState::None;
    spliner_ = nullptr;
    isStopMove_ = true;
    // Sent before the key is cleared, as receivers need it. The state is None by now, so HumanMgr,
    // which reorders its list on this message, counts the record as free.
    Send::SendMsg<SendType::RemoveHumanInfo>(worldID_, searchKey_);
    searchKey_.clear();
}

void HumanInfo::SetTargetTime(float targetTime) {
    targetTime_ = targetTime;
    // Used once, so later targets don't shift the passenger again: 2 tenths and a target of 25
    // give a start at 20.
    if (const std::optional<int> tenths = std::exchange(initIndex_, std::nullopt))
        moveTime_ = targetTime * (1.0f - 0.1f * static_cast<float>(*tenths));
}

bool HumanInfo::Update(float humanSpeed) {
    humanSpeed_ = humanSpeed;
    isStopMove_ = !IsOnFoot() || targetTime_ <= moveTime_;
    if (!isStopMove_)
        moveTime_ += Time::DELTA * humanSpeed;
    // Stays true on later frames until the state changes, so a passenger kept at the door is
    // reported again.
    return IsOnFoot() && moveTime_ >= MOVE_END_TIME;
}

Splining::Pose HumanInfo::GetPose() const {
    return spliner_->Path().GetPose(moveTime_ / MOVE_END_TIME);
}

void HumanInfo::SetData(Splining::Spliner& path, HumanState state) {
    spliner_ = &path;
    state_ = state;
    moveTime_ = 0.0f;
}

} // namespace lapfield
