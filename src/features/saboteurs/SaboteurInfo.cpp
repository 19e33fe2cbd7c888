/*
 * Steps the saboteur through Move, Wait and Destory, with one Updata per frame, and announces the
 * changes as messages. The path gives his pose until its end, then a countdown runs, and after it
 * the damage timer. That timer is mirrored in LocalSave, from which the constructor resumes the
 * damage. ClearData ends any stage and also closes a damage that has run out.
 */
#include "features/saboteurs/SaboteurInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"
#include "world/paths/Spliner.h"

namespace lapfield {
namespace {

constexpr const char* SABOTEUR_DESTORY_TIME = "SABOTEUR_DESTORY_TIME";

/// From 0 to 1. What takes no time is complete.
float Progress(float elapsed, float duration) {
    // 3 of 12 seconds gives 0.25. 12 of 12 gives exactly 1, which Move tests to see that the path
    // is done.
    return elapsed < duration ? elapsed / duration : 1.0f;
}

} // namespace

SaboteurInfo::SaboteurInfo(const Splining::Spliner* spliner)
    : spliner_(spliner), destoryTime_(LocalSave::GetFloat(SABOTEUR_DESTORY_TIME)) {
    if (!spliner_)
        Log::Error("spliner is null!");
    if (destoryTime_ > 0.0f)
        saboteurState_ = SaboteurState::Destory;
}

float SaboteurInfo::GetDestoryProgress() const {
    return Progress(waitTime_, JsonMgr::Instance().CurJsonInfo().saboteur_countdown);
}

void SaboteurInfo::ClearData() {
    saboteurState_ = SaboteurState::None;
    SetDestoryTime(0.0f);
    // waitTime_ needs no reset here, because Move zeroes it on arrival.
    moveTime_ = 0.0f;
    Send::SendMsg<SendType::ClearSaboteur>();
}

void SaboteurInfo::Updata() {
    if (!spliner_)
        return;
    // A state that is entered takes its first step in the same frame.
    if (saboteurState_ == SaboteurState::Move)
        Move();
    if (saboteurState_ == SaboteurState::Wait)
        Wait();
    if (saboteurState_ == SaboteurState::Destory)
        Destory();
}

void SaboteurInfo::Move() {
    moveTime_ += Time::DELTA;
    const float t = Progress(moveTime_, JsonMgr::Instance().CurJsonInfo().saboteur_movetime);
    saboteurData_ = spliner_->Path().GetPose(t);
    if (t < 1.0f)
        return;
    waitTime_ = 0.0f;
    saboteurState_ = SaboteurState::Wait;
}

void SaboteurInfo::Wait() {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    // The time is tested before it is advanced, so the frame that reaches the countdown still
    // reports a full bar, and the damage starts one frame later.
    if (waitTime_ < remote.saboteur_countdown) {
        waitTime_ += Time::DELTA;
        Send::SendMsg<SendType::SaboteurWaitDestoryTimeChange>();
        return;
    }
    // State and timer are set before the messages go out, so a listener that asks already finds
    // the damage.
    saboteurState_ = SaboteurState::Destory;
    SetDestoryTime(remote.saboteur_slowtime);
    Send::SendMsg<SendType::SaboteurDestorySuccess>();
    Send::SendMsg<SendType::HideSaboteur>();
}

void SaboteurInfo::Destory() {
    if (destoryTime_ > 0.0f)
        SetDestoryTime(destoryTime_ - Time::DELTA);
    else
        ClearData();
}

void SaboteurInfo::SetDestoryTime(float seconds) {
    destoryTime_ = seconds;
    LocalSave::SetFloat(SABOTEUR_DESTORY_TIME, seconds);
}

} // namespace lapfield
