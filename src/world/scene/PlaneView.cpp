/*
 * Switches the scene's ground to the child whose index is the world's id, at Init and again on
 * each world change.
 */
#include "world/scene/PlaneView.h"

#include "framework/core/Send.h"
#include "world/scene/SceneTools.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr int HIDE_ARROW_INDEX = 2;

} // namespace

void PlaneView::Init() {
    // Without the scene nothing is subscribed, so Refresh never meets null pointers.
    Object* scene = ObjectPool::Instance().Get("Env", "Scene", false);
    if (!scene)
        return;
    arrowGO_ = &scene->Need("Arrow/arrow");
    planes_ = &scene->Need("Plane");
    // The message only tells of later changes, so the first world is shown by hand.
    Refresh();
    Send::RegisterMsg<SendType::WorldChange>({this, &PlaneView::Refresh});
}

void PlaneView::Refresh() {
    const int worldID = WorldMgr::Instance().WorldID();
    arrowGO_->SetActive(worldID != HIDE_ARROW_INDEX);
    ShowOnlyChild(*planes_, worldID);
}

} // namespace lapfield
