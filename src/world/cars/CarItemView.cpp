/*
 * Makes a car model follow one CarInfo. SetData picks the look and places the model; after that
 * each frame reads the car's pose, drift, speed and spawn progress and brings the flames, trails
 * and arrival animation into line. The movement itself stays in CarInfo, and the view changes the
 * car only through TakeNewEffect. A null curCarInfo_ marks the model as free, and OnFrame then
 * does nothing.
 */
#include "world/cars/CarItemView.h"

#include "engine/core/Log.h"
#include "engine/effects/Animator.h"
#include "engine/models/MeshRenderer.h"
#include "features/bonuses/BonusMgr.h"
#include "features/skins/SkinInfo.h"
#include "framework/pool/ParticleMgr.h"
#include "world/cars/CarInfo.h"
#include "world/cars/CarTrail.h"
#include "world/cars/CarViews.h"
#include "world/cars/SpawnMeshProxy.h"
#include "world/input/PlayerMgr.h"
#include "world/scene/SceneTools.h"

namespace lapfield {
namespace {

constexpr float UNDER_WAY_PROGRESS = 0.01f;

} // namespace

void CarItemView::SetData(CarInfo& carInfo) {
    curCarInfo_ = &carInfo;
    Owner().SetActive(true);
    SetSkin();
    SyncPos();
}

void CarItemView::ClearData() {
    curCarInfo_ = nullptr;
    skinGO_ = nullptr;
    // Both members become null here, so the next car starts without trails and SyncTrail takes new
    // ones when they are needed.
    for (CarTrail* trail : {std::exchange(carTrail_, nullptr), std::exchange(clickTrail_, nullptr)}) {
        if (trail)
            trail->ClearTrail(true);
    }
    spawnAnim_->Owner().SetActive(false);
    Owner().SetActive(false);
}

void CarItemView::SetTransparentMat(bool isTransparent) {
    if (skinGO_ && skinGO_->ChildCount() > 0)
        skinGO_->Child(0).Need<MeshRenderer>().SetMaterial(CarViews::Instance().GetMat(isTransparent));
}

void CarItemView::OnCreated() {
    Object& model = Owner();
    carRootTR_ = &model.Need("Car");
    normalTR_ = &model.Need("Car/noraml");
    skinTR_ = &model.Need("Car/skin");
    nitroTR_ = &model.Need("Car/Nitro");
    vipGO_ = &model.Need("Vip");
    shinyTrail_ = &model.Need("Vip/Car_vip/Shine/shinyTrail");
    trailTR_ = &model.Need("Trail");
    clickTrailTR_ = &model.Need("ClickEffect");
    spawnAnim_ = &model.Need<Animator>("spawnAnim");
    spawnFilter_ = &model.Need<MeshRenderer>("spawnAnim");
    spawnAnim_->Owner().SetActive(false);
}

void CarItemView::OnFrame() {
    if (!curCarInfo_)
        return;
    SyncPos();
    UpdateSpawnAnim();
}

void CarItemView::SetSkin() {
    const SkinInfo* skin = curCarInfo_->NewSkinInfo();
    skinTR_->SetActive(skin != nullptr);
    normalTR_->SetActive(!skin);
    if (skin)
        ShowSkin(skin->SkinIndex(), *skinTR_);
    else
        ShowSkin(curCarInfo_->SkinIndex(), *normalTR_);
    // Asking uses up the car's flag, so showing the same car again does not repeat the particles.
    if (curCarInfo_->TakeNewEffect())
        ParticleMgr::Instance().CreateParticle(ParticleType::NewSkin, Owner(), Vec3(0.0f));
    SetTransparentMat(curCarInfo_->IsTransparent());
}

void CarItemView::ShowSkin(int skinIndex, const Object& looks) {
    // With 6 looks, index 5 passes and index 6 falls back to look 0. With no looks at all skinGO_
    // ends up null, which the code that uses it checks for.
    if (skinIndex >= looks.ChildCount()) {
        Log::Error("Car skin index : {} out of range", skinIndex);
        skinIndex = 0;
    }
    ShowOnlyChild(looks, skinIndex);
    skinGO_ = looks.ChildCount() > 0 ? &looks.Child(skinIndex) : nullptr;
}

void CarItemView::SetGoldCar(bool isDouble) {
    vipGO_->SetActive(isDouble);
    carRootTR_->SetActive(!isDouble);
    shinyTrail_->SetActive(isDouble && IsUnderWay());
}

void CarItemView::SyncPos() {
    const CarInfo& car = *curCarInfo_;
    const Splining::Pose pose = car.GetPose();
    Owner().SetLocalPosition(pose.position);
    Owner().SetLocalRotation(pose.rotation);
    carRootTR_->SetLocalRotation(car.Drift().BodyRotation());
    const BonusMgr& bonuses = BonusMgr::Instance();
    // Cube time lights the flames wherever the car is, but the global bonus does so only for a car
    // under way, so parked cars stay without them.
    nitroTR_->SetActive(car.SpeedUpTime() > 0.0f || (bonuses.IsGlobalUp(BonusType::DoubleSpeed) && IsUnderWay()));
    SyncTrail(carTrail_, car.CurCarState() == CarState::Drift, "Trail", *trailTR_);
    SyncTrail(clickTrail_, PlayerMgr::Instance().IsClickRightSpeedUp(), "ClickTrail", *clickTrailTR_);
    SetGoldCar(bonuses.IsGlobalUp(BonusType::DoubleGold));
}

void CarItemView::SyncTrail(CarTrail*& trail, bool isOut, std::string_view name, Object& anchor) const {
    // The reference is to the member itself, so a trail is taken once and kept from frame to
    // frame. If the pool gives none, the member stays null and the next frame tries again.
    if (isOut && !trail) {
        trail = TakeFromPool<CarTrail>("Car", name, &anchor, true);
        if (trail)
            trail->ShowTrail();
    } else if (!isOut && trail) {
        std::exchange(trail, nullptr)->ClearTrail(false);
    }
    if (trail)
        trail->SetTrailTime(curCarInfo_->GetCarSpeed());
}

void CarItemView::UpdateSpawnAnim() {
    const float progress = curCarInfo_->GetSpawnAnimProgress();
    // Progress 0 means that the clock has not run, as for a car that is not new, and above 1 that
    // it has finished.
    const bool isPlaying = progress > 0.0f && progress <= 1.0f;
    // The object being inactive shows that the animation is just starting, so the mesh of the
    // current look is borrowed once and not on each frame.
    if (isPlaying && !spawnAnim_->Owner().IsActive()) {
        const auto* lender = skinGO_ ? skinGO_->Get<SpawnMeshProxy>() : nullptr;
        if (lender && lender->CurMeshFilter())
            spawnFilter_->SetMesh(lender->CurMeshFilter()->GetMesh());
    }
    spawnAnim_->Owner().SetActive(isPlaying);
    // Plays at the car's own progress, so a model given to the car midway, say at 0.5, joins in
    // there.
    if (isPlaying)
        spawnAnim_->Play("spawn", progress);
}

bool CarItemView::IsUnderWay() const {
    // On the 15 speed-second lap clock 0.01 is 0.15; a parked car reads 0.
    return curCarInfo_->GetMoveProgress() >= UNDER_WAY_PROGRESS;
}

} // namespace lapfield
