/*
 * Mirrors one passenger without changing it. SetData ties the figure to a passenger and ClearData
 * unties it, so it can serve another later. In between, each frame copies the walk to the
 * transform and animator, then counts towards a fidget.
 */
#include "world/passengers/HumanItemView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Animator.h"
#include "engine/scene/Object.h"
#include "world/input/PlayerMgr.h"
#include "world/passengers/HumanInfo.h"

namespace lapfield {
namespace {

constexpr float ANIMATED_SPEED = 3.0f; // The walking speed at which the animations play as authored.
constexpr float MIN_WAIT_TIME = 2.0f;
constexpr float MAX_WAIT_TIME = 4.0f;
constexpr float NOWHERE = -1.0f;

} // namespace

void HumanItemView::SetData(const HumanInfo& humanInfo) {
    humanInfo_ = &humanInfo;
    // No walk time is negative, so SyncPos places the figure even if its last passenger had the
    // same walk time.
    placedAt_ = NOWHERE;
    SyncPos();
    Owner().SetActive(true);
    ResetWaitTime();
}

void HumanItemView::ClearData() {
    humanInfo_ = nullptr;
    Owner().SetActive(false);
}

void HumanItemView::OnCreated() {
    humanGO_ = &Owner().Need("people");
    animator_ = &humanGO_->Need<Animator>();
    nitroGO_ = &Owner().Need("human/Nitro");
}

void HumanItemView::OnFrame() {
    if (!humanInfo_)
        return;
    SyncPos();
    UpdateAnim();
}

void HumanItemView::SyncPos() {
    const bool isOnFoot = humanInfo_->IsOnFoot();
    const bool isWalking = isOnFoot && !humanInfo_->IsStopMove();
    // A figure standing in the queue keeps its walk time, and so skips the path lookup.
    if (isOnFoot && std::exchange(placedAt_, humanInfo_->MoveTime()) != humanInfo_->MoveTime()) {
        const Splining::Pose pose = humanInfo_->GetPose();
        Owner().SetLocalPosition(pose.position);
        Owner().SetLocalRotation(pose.rotation);
    }
    // Hides the body but keeps the figure tied to its passenger, to show it again on the way out.
    humanGO_->SetActive(isOnFoot);
    nitroGO_->SetActive(isWalking && PlayerMgr::Instance().IsClickLeftSpeedUp());
    if (!isOnFoot)
        return;
    animator_->SetBool("Walk", isWalking);
    animator_->SetSpeed(humanInfo_->GetHumanSpeed() / ANIMATED_SPEED);
}

void HumanItemView::UpdateAnim() {
    if (!humanInfo_->IsOnFoot() || !humanInfo_->IsStopMove())
        return;
    // Runs faster with the walking speed: at speed 3, a wait of 3 is over after one second.
    curTime_ += Time::DELTA * humanInfo_->GetHumanSpeed();
    if (curTime_ < waitTime_)
        return;
    animator_->SetTrigger("Idle");
    curTime_ = 0.0f;
    ResetWaitTime();
}

void HumanItemView::ResetWaitTime() {
    waitTime_ = Random::Range(MIN_WAIT_TIME, MAX_WAIT_TIME);
}

} // namespace lapfield
