/*
 * Shows or hides a bay's car and label by the skin's level, and rewrites the label's texts.
 */
#include "features/skins/SkinItemView.h"

#include "engine/effects/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "features/skins/SkinInfo.h"

namespace lapfield {

SkinItemView::SkinItemView(Object& carGO, Object& levelGO, const SkinInfo& skinInfo)
    : carGO_(&carGO), levelGO_(&levelGO), skinInfo_(&skinInfo) {
    Refresh(true);
}

void SkinItemView::Refresh(bool skipAnim) const {
    carGO_->SetActive(skinInfo_->IsUnlock());
    levelGO_->SetActive(skinInfo_->IsUnlock());
    if (!skinInfo_->IsUnlock())
        return;
    // Activation comes first, so the label of a skin that has just been unlocked can pop up too;
    // one that is not shown gets no trigger.
    if (!skipAnim && levelGO_->IsShown())
        levelGO_->Need<Animator>().SetTrigger("Show");
    levelGO_->Need<Text>("txtRoot/level").SetText(skinInfo_->GetLevelDes());
    levelGO_->Need<Text>("txtRoot/des").SetText(skinInfo_->GetFactorDes());
}

} // namespace lapfield
