/*
 * Turns values pushed in by its caller into what the prop shows, by swapping the lamp's material
 * and the visible child. OnCreated finds the parts and materials that the setters use, so it has
 * to run first.
 */
#include "world/parking/TrafficLightItemView.h"

#include "engine/models/MeshRenderer.h"
#include "framework/storage/LocalAssetMgr.h"
#include "world/scene/SceneTools.h"

namespace lapfield {

void TrafficLightItemView::SetParkViews(int index) {
    ShowOnlyChild(*parkView_, index);
}

void TrafficLightItemView::SetLight(bool isGreen) {
    redLightMR_->SetMaterial(isGreen ? greenLight_ : redLight_);
}

void TrafficLightItemView::OnCreated() {
    parkView_ = &Owner().Need("parkView");
    redLightMR_ = &Owner().Need<MeshRenderer>("readLight");
    redLight_ = LocalAssetMgr::Instance().Load_Material("RedLight");
    greenLight_ = LocalAssetMgr::Instance().Load_Material("GreenLight");
}

} // namespace lapfield
