/*
 * Draws the saboteur from messages and a look at his record each frame. SaboteurView takes the
 * figure from the pool, connects its handlers and calls Sync on every Update. ShowSaboteur brings
 * the SaboteurInfo that Sync and RefreshFill read, and HideSaboteur drops it. Without a figure
 * nothing is registered and Update does nothing.
 */
#include "features/saboteurs/SaboteurView.h"

#include "engine/core/Log.h"
#include "engine/effects/Animator.h"
#include "engine/ui/Image.h"
#include "features/saboteurs/SaboteurInfo.h"
#include "framework/core/Send.h"
#include "framework/pool/ParticleMgr.h"
#include "world/scene/SceneTools.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr int UFO_WORLD = 2;
constexpr float BAR_OVER_HEAD = 13.0f;
constexpr float BAR_OVER_UFO = 23.0f;
constexpr Vec3 SMOKE_OFFSET{0.0f, 4.0f, 0.0f};

} // namespace

void SaboteurItemView::Init() {
    ufoGO_ = &Owner().Need("Thief/ufo");
    fillRootGO_ = &Owner().Need("fillRoot");
    imgFill_ = &Owner().Need<Image>("fillRoot/imgBG/imgFill");
    animator_ = &Owner().Need<Animator>("Thief/model");
    Owner().SetActive(false);
}

void SaboteurItemView::Show(SaboteurInfo* saboteurInfo) {
    saboteurInfo_ = saboteurInfo;
    // The bar stays off during the walk, until RefreshFill finds progress to show.
    fillRootGO_->SetActive(false);
    Owner().SetActive(true);
    RefreshUfo();
}

void SaboteurItemView::Hide() {
    // Dropping the record stops Sync from moving the figure again. The smoke comes before the move
    // below, because it needs the place where he stood.
    saboteurInfo_ = nullptr;
    ParticleMgr::Instance().CreateParticle(ParticleType::Smoke, Owner().Position() + SMOKE_OFFSET);
    // Out of sight, for the smoke of the clearings that find no saboteur.
    Owner().SetPosition(Vec3(0.0f));
    Owner().SetActive(false);
}

void SaboteurItemView::Sync() {
    if (!saboteurInfo_)
        return;
    Owner().SetPosition(saboteurInfo_->Data().position);
    Owner().SetRotation(saboteurInfo_->Data().rotation);
    // The working animation belongs to Wait, despite the parameter's name. Once the state is
    // Destory, HideSaboteur takes the figure away.
    animator_->SetBool("Destory", saboteurInfo_->CurState() == SaboteurState::Wait);
}

void SaboteurItemView::RefreshUfo() {
    const bool hasUfo = WorldMgr::Instance().WorldID() == UFO_WORLD;
    ufoGO_->SetActive(hasUfo);
    // With the ufo shown, the bar is raised from 13 to 23.
    fillRootGO_->SetLocalPosition({0.0f, hasUfo ? BAR_OVER_UFO : BAR_OVER_HEAD, 0.0f});
}

void SaboteurItemView::RefreshFill() {
    if (!saboteurInfo_)
        return;
    imgFill_->fillAmount = saboteurInfo_->GetDestoryProgress();
    fillRootGO_->SetActive(imgFill_->fillAmount > 0.0f);
}

void SaboteurView::Init() {
    itemView_ = TakeFromPool<SaboteurItemView>("Human", "Saboteur");
    if (!itemView_) {
        Log::Error("saboteur view is null!");
        return;
    }
    // Must precede the registrations, because the handlers use the pointers that Init looks up.
    itemView_->Init();
    Send::RegisterMsg<SendType::WorldChange>({itemView_, &SaboteurItemView::RefreshUfo});
    Send::RegisterMsg<SendType::ShowSaboteur>({itemView_, &SaboteurItemView::Show});
    Send::RegisterMsg<SendType::HideSaboteur>({itemView_, &SaboteurItemView::Hide});
    Send::RegisterMsg<SendType::SaboteurWaitDestoryTimeChange>({itemView_, &SaboteurItemView::RefreshFill});
}

void SaboteurView::Update() {
    if (itemView_)
        itemView_->Sync();
}

} // namespace lapfield
