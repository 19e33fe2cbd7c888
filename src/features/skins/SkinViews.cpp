#include "features/skins/SkinViews.h"

#include "engine/effects/Animator.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinWindow.h"
#include "framework/core/CoDelegator.h"
#include "framework/core/Send.h"
#include "world/cars/SpawnMeshProxy.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

// The camera's local range. It looks along -z and +x, so a larger x is further left.
constexpr float LIMIT_POS_RIGHT = 18.6f;
constexpr float LIMIT_POS_LEFT = 19.75f;
constexpr float LIMIT_POS_UP = 5.0f;
constexpr float LIMIT_POS_DOWN = 6.0f;
constexpr Vec3 ORIGIN_CAMERA_EULER{35.116f, 136.9f, 0.0f};

/// A step along x also takes the camera forward. Sinking by this share of it keeps the picture level.
constexpr float SINK_PER_X = 0.5f;

/// Half the field across, as the tangent of its angle from the camera's axis: close enough that every tag's letters
/// stand at least 22 canvas units high from the furthest camera position. The drag brings the rest into view.
constexpr float VIEW_ACROSS = 0.054f;
/// Where what the camera looks at stands, as a share of the height above the tray from its bottom. With the camera's
/// range in the template, the drag then reaches the front row and the pavilion's trophy alike.
constexpr float LOOK_HEIGHT = 0.35f;

constexpr float HELICOPTER_HEIGH = 0.45f;
constexpr float HIDE_POS_Z = -17.0f;
constexpr Vec3 UNLOAD_EULER{0.0f, -90.0f, 0.0f};
constexpr Vec3 LEAVE_EULER{0.0f, -180.0f, 0.0f};

constexpr float DRAG_TIME = 0.25f;
constexpr float ROTATE_TIME = 0.5f;
constexpr float PUT_DOWN_TIME = 0.5f;
constexpr float FLY_TIME = 2.5f;
constexpr float RESET_DELAY = 1.0f;

void PlaceOn(Object& object, Object& parent) {
    object.SetParent(&parent, Keep::Local);
    object.SetLocalPosition(Vec3(0.0f));
    object.SetLocalRotation(NO_ROTATION);
    object.SetLocalScale(Vec3(1.0f));
}

} // namespace

void SkinViews::Init() {
    Object& showroom = Owner();
    carRootTR_ = &showroom.Need("CarRoot");
    skinCameraTR_ = &showroom.Need("CameraRig/SkinCamera");
    helicopterTR_ = &showroom.Need("Helicopter");
    spawnPos_ = &showroom.Need("Helicopter/spawnPos");
    spawnAnim_ = &showroom.Need("spawnAnim");
    helicopterTR_->SetActive(false);
    InitList();

    Send::RegisterMsg<SendType::SkinCtrlUp>({this, &SkinViews::RememberCameraPos});
    Send::RegisterMsg<SendType::SkinCtrlDown>({this, &SkinViews::RememberCameraPos});
    Send::RegisterMsg<SendType::NewSkinChange>({this, &SkinViews::OnNewSkinChange});
    Send::RegisterMsg<SendType::MoveSkinCamera>({this, &SkinViews::OnMoveSkinCamera});
}

void SkinViews::InitList() {
    const Object& levelRoot = Owner().Need("LevelRoot");
    if (std::min(carRootTR_->ChildCount(), levelRoot.ChildCount()) < SkinMgr::SKIN_COUNT) {
        Log::Error("skin child count out of range!");
        return;
    }
    for (const auto& skin : SkinMgr::Instance().SkinInfoList())
        itemViewList_.emplace_back(carRootTR_->Child(skin->SkinIndex()), levelRoot.Child(skin->SkinIndex()), *skin);
}

void SkinViews::OnEnabled() {
    if (skinCameraTR_)
        FitView();
}

void SkinViews::FitView() {
    Camera* camera = skinCameraTR_->Get<Camera>();
    const Vec2 screen = Canvas::ScreenSize();
    if (!camera || screen.x <= 0.0f)
        return;
    // In halves of the screen's height from its centre, as the lens shift is: the lowest that is not under the tray.
    const float clear = SkinWindow::Instance().CoveredBelow() * 2.0f - 1.0f;
    camera->fieldOfView = 2.0f * glm::degrees(std::atan(VIEW_ACROSS * screen.y / screen.x));
    camera->lensShift = {0.0f, clear + (1.0f - clear) * LOOK_HEIGHT};
}

const Mesh* SkinViews::CarBody(int skinIndex) {
    const auto bay = std::ranges::find_if(
        itemViewList_, [skinIndex](const SkinItemView& view) { return view.CurSkinInfo()->SkinIndex() == skinIndex; });
    const SpawnMeshProxy* body = bay == itemViewList_.end() ? nullptr : bay->CarGO().Get<SpawnMeshProxy>();
    MeshRenderer* renderer = body ? body->CurMeshFilter() : nullptr;
    return renderer ? renderer->GetMesh() : nullptr;
}

void SkinViews::RememberCameraPos() {
    localPos_ = skinCameraTR_->LocalPosition();
}

void SkinViews::OnMoveSkinCamera(const Vec2& drag) {
    if (!canMove_)
        return;
    const Vec3 target(std::clamp(localPos_.x + drag.x, LIMIT_POS_RIGHT, LIMIT_POS_LEFT),
                      std::clamp(localPos_.y - drag.y - SINK_PER_X * drag.x, LIMIT_POS_UP, LIMIT_POS_DOWN),
                      skinCameraTR_->LocalPosition().z);
    dragTW_.Kill();
    dragTW_ = Tween::LocalMove(*skinCameraTR_, target, DRAG_TIME);
}

void SkinViews::OnNewSkinChange(SkinInfo* skin) {
    CutDeliveryShort();
    const auto bay = std::ranges::find(itemViewList_, skin, &SkinItemView::CurSkinInfo);
    if (bay == itemViewList_.end()) {
        Log::Error("Can't find SkinItemView!");
        return;
    }
    curItemView_ = &*bay;
    LookAt(bay->CarGO());
    FlyIn(bay->CarGO());
}

void SkinViews::CutDeliveryShort() {
    moveTW_.Kill();
    CoDelegator::StopCoroutineEx(coMove_);
    if (IsDelivering())
        FinishBay();
}

void SkinViews::LookAt(const Object& car) {
    canMove_ = false;
    dragTW_.Kill();
    turnTW_.Kill();
    turnTW_ = Tween::Rotate(*skinCameraTR_, LookRotation(car.Position() - skinCameraTR_->Position()), ROTATE_TIME);
}

void SkinViews::FlyIn(const Object& car) {
    showCarGO_ = &car.Clone(spawnPos_);
    PlaceOn(*showCarGO_, *spawnPos_);
    showCarGO_->Need("shadow").SetActive(false);
    showCarGO_->SetActive(true);

    helicopterTR_->SetPosition({car.Position().x, HELICOPTER_HEIGH, HIDE_POS_Z});
    helicopterTR_->SetLocalRotation(NO_ROTATION);
    helicopterTR_->SetActive(true);
    moveTW_ = Tween::LocalMoveZ(*helicopterTR_, car.Position().z, FLY_TIME).OnComplete([this] {
        moveTW_ = Tween::LocalRotate(*helicopterTR_, FromEuler(UNLOAD_EULER), ROTATE_TIME);
        moveTW_.OnComplete([this] { PutDown(); });
    });
}

void SkinViews::PutDown() {
    showCarGO_->SetParent(carRootTR_, Keep::World);
    Tween::LocalMoveY(*showCarGO_, curItemView_->CarGO().Position().y, PUT_DOWN_TIME)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { OnCarDown(); });
    moveTW_ = Tween::LocalRotate(*helicopterTR_, FromEuler(LEAVE_EULER), ROTATE_TIME).OnComplete([this] { FlyAway(); });
}

void SkinViews::OnCarDown() {
    Object& car = curItemView_->CarGO();
    FinishBay();
    if (car.IsShown())
        PlayArrival(car);
    Send::SendMsg<SendType::ShowNewCarAnimOver>();
}

void SkinViews::PlayArrival(Object& car) const {
    PlaceOn(*spawnAnim_, car);
    if (MeshRenderer* body = car.Need<SpawnMeshProxy>().CurMeshFilter())
        spawnAnim_->Need<MeshRenderer>().SetMesh(body->GetMesh());
    spawnAnim_->Need<Animator>().SetTrigger("Spawn");
}

void SkinViews::FinishBay() {
    std::exchange(curItemView_, nullptr)->Refresh(false);
    std::exchange(showCarGO_, nullptr)->Destroy(); // Its descent, if it has begun, ends with it.
}

void SkinViews::FlyAway() {
    coMove_ = CoDelegator::Coroutine(ResetCamera());
    moveTW_ = Tween::LocalMoveZ(*helicopterTR_, HIDE_POS_Z, FLY_TIME).SetEase(Ease::InOutQuad);
    moveTW_.OnComplete([this] { helicopterTR_->SetActive(false); });
}

Routine SkinViews::ResetCamera() {
    co_await Seconds{RESET_DELAY};
    canMove_ = true;
    turnTW_ = Tween::Rotate(*skinCameraTR_, FromEuler(ORIGIN_CAMERA_EULER), ROTATE_TIME);
    turnTW_.OnComplete([] { Send::SendMsg<SendType::ResetSkinCamera>(); });
}

} // namespace lapfield
