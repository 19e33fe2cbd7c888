#include "world/scene/SceneViews.h"

#include "framework/core/Send.h"
#include "world/scene/SceneItemView.h"
#include "world/scene/SceneTools.h"

namespace lapfield {

void SceneViews::Init() {
    itemView_ = TakeFromPool<SceneItemView>("Env", "SceneItemView");
    if (!itemView_)
        return;
    for (const SendType type : {SendType::GoldChange, SendType::WorldChange})
        Send::RegisterMsg(type, {itemView_, &SceneItemView::Refresh});
    for (const SendType type : {SendType::BottomDataChange, SendType::CurrentCarInfoChange})
        Send::RegisterMsg(type, {itemView_, &SceneItemView::RefreshCarCount});
    for (const SendType type : {SendType::WaitingInfoChange, SendType::CurrentHumanInfoChange})
        Send::RegisterMsg(type, {itemView_, &SceneItemView::RefreshHumanCount});
}

void SceneViews::Update() {
    if (itemView_)
        itemView_->OnUpdate();
}

} // namespace lapfield
