/*
 * Ties a sliding button and its hand to one tutorial step and an optional remote switch. Refresh
 * places the button by what is already recorded, ShowBtn records and reveals a step that has just
 * opened, and IsOverdue finds one that opened unnoticed.
 */
#include "economy/hud/GatedButton.h"

#include "engine/scene/Object.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"

namespace lapfield {

GatedButton::GatedButton(Object& button, int teachIndex, Slide::Track track, bool JsonInfo::*remoteSwitch)
    : slide_(button, track), hand_(button.Need("hand")), step_(TeachMgr::Instance().GetTeachInfo(teachIndex)),
      remoteSwitch_(remoteSwitch) {
    ShowHand(false);
    // The condition captures the switch and not the button, so it does not depend on how long this
    // object lives.
    TeachMgr::Instance().AddHand(teachIndex, [remoteSwitch] { return IsAllowed(remoteSwitch); });
}

void GatedButton::Refresh() {
    slide_.Set(IsAllowed() && step_->HasTeach());
}

bool GatedButton::IsOverdue() const {
    return IsAllowed() && step_->CanShow() && !step_->HasTeach();
}

void GatedButton::ShowBtn(const TeachInfo* opened) {
    if (opened != step_ || !IsAllowed())
        return;
    step_->SetHasTeach(true);
    slide_.In();
    Send::SendMsg<SendType::NexTeach>();
}

void GatedButton::ShowHand(bool show) const {
    hand_.SetActive(show);
}

void GatedButton::RefreshHand() const {
    ShowHand(TeachMgr::Instance().MayShowHand(step_));
}

void GatedButton::FollowHand() const {
    ShowHand(false);
    step_->FollowHand();
}

bool GatedButton::IsAllowed() const {
    return IsAllowed(remoteSwitch_);
}

bool GatedButton::IsAllowed(bool JsonInfo::*remoteSwitch) {
    // No switch means no remote gate.
    return !remoteSwitch || JsonMgr::Instance().CurJsonInfo().*remoteSwitch;
}

} // namespace lapfield
