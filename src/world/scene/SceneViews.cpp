/*
 * Takes the sign from the pool and ties game messages to the narrowest refresh that covers them.
 * Update passes each step on to the sign.
 */
#include "world/scene/SceneViews.h"

#include "framework/core/Send.h"
#include "world/scene/SceneItemView.h"
#include "world/scene/SceneTools.h"

namespace lapfield {

void SceneViews::Init() {
    itemView_ = TakeFromPool<SceneItemView>("Env", "SceneItemView");
    // Without a sign nothing is subscribed, so no message can reach a null view; Update checks for
    // itself.
    if (!itemView_)
        return;
    Send::RegisterMsg<SendType::GoldChange>({itemView_, &SceneItemView::Refresh});
    // A new world changes both counts and the tip, so everything is refreshed.
    Send::RegisterMsg<SendType::WorldChange>({itemView_, &SceneItemView::Refresh});
    Send::RegisterMsg<SendType::BottomDataChange>({itemView_, &SceneItemView::RefreshCarCount});
    Send::RegisterMsg<SendType::CurrentCarInfoChange>({itemView_, &SceneItemView::RefreshCarCount});
    Send::RegisterMsg<SendType::WaitingInfoChange>({itemView_, &SceneItemView::RefreshHumanCount});
    Send::RegisterMsg<SendType::CurrentHumanInfoChange>({itemView_, &SceneItemView::RefreshHumanCount});
}

void SceneViews::Update() {
    if (itemView_)
        itemView_->OnUpdate();
}

} // namespace lapfield
