/*
 * Keeps isUnlocked_ in step with what CanUse reports and pushes each change to the button, its
 * picture and its optional effects. OnFrame polls that answer, so SetFree and SetAllowed merely
 * store a flag and the lock catches up on the next frame. Load finds the ad mark and label that
 * SetFree adjusts.
 */
#include "services/ads/AdButton.h"

#include "engine/effects/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ButtonScale.h"
#include "framework/windows/OpenWinAnim.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void AdButton::SetFree(bool isFree) {
    isFree_ = isFree;
    if (adMark_)
        adMark_->SetActive(!isFree);
    // With a loaded x of 30, a free button's label goes to 0 and returns to 30 once an ad is
    // needed again; y is kept.
    if (label_)
        label_->SetAnchoredPosition({isFree ? 0.0f : labelX_, label_->AnchoredPosition().y});
}

void AdButton::Load(Fields& fields) {
    fields.Read("readySprite", readySprite_);
    fields.Read("lockedSprite", lockedSprite_);
    adMark_ = Owner().Find("imgAD");
    label_ = Owner().Find("txtCollect");
    if (label_)
        labelX_ = label_->AnchoredPosition().x;
}

void AdButton::OnEnabled() {
    // The nearest ancestor wins, and a reveal once found is kept when the button is enabled again.
    for (const Object* above = Owner().Parent(); above && !openAnim_; above = above->Parent())
        openAnim_ = above->Get<OpenWinAnim>();
    // Written without comparing, so flag and picture agree from the start. Under a reveal, even a
    // finished one, the first state is locked and OnFrame lifts it.
    SetUnlocked(!openAnim_ && CanUse());
}

void AdButton::OnFrame() {
    if (const bool canUse = CanUse(); canUse != isUnlocked_)
        SetUnlocked(canUse);
}

bool AdButton::CanUse() const {
    if (!isAllowed_ || (openAnim_ && !openAnim_->IsComplete()))
        return false;
    return isFree_ || Admanager::Instance().IsRewardADReady();
}

void AdButton::SetUnlocked(bool isUnlocked) {
    isUnlocked_ = isUnlocked;
    Owner().Need<Button>().SetEnabled(isUnlocked);
    Owner().Need<Image>().SetSprite(isUnlocked ? readySprite_ : lockedSprite_);
    if (auto* squash = Owner().Get<ButtonScale>())
        squash->SetEnabled(isUnlocked);
    if (auto* pulse = Owner().Get<Animator>()) {
        pulse->SetEnabled(isUnlocked);
        pulse->SetBool("HasAD", isUnlocked);
    }
}

} // namespace lapfield
