/*
 * Watches the saboteur's state each frame and, after a pause that depends on it, fades the road to
 * an alarm colour and back. One tween, colorTW_, carries both halves of a flash, and curTime_
 * counts only while it is idle. The material is shared between roads, so enabling sets its colours
 * afresh and disabling ends a running flash.
 */
#include "world/roads/RoadChangeColor.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "framework/core/Send.h"
#include "framework/util/ToolMgr.h"
#include "world/stations/WorldMgr.h"

namespace lapfield {
namespace {

constexpr const char* ALARM_COLOR = "FF8B8BFF";

// This world's road is translucent, and takes its colour from its tint.
constexpr int TINTED_WORLD = 2;
constexpr const char* ROAD_TINT = "00B2FF26";
constexpr const char* WARNNING_TINT = "FFDBD328";
constexpr const char* DESTORY_TINT = "FF8B8B28";

} // namespace

void RoadChangeColor::Load(Fields& fields) {
    fields.Read("warnningTime", warnningTime_);
    fields.Read("destoryTime", destoryTime_);
    fields.Read("animTime", animTime_);
}

void RoadChangeColor::OnCreated() {
    // Without a material the component stays enabled but neither flashes nor lights up. Surface()
    // relies on its callers having checked material_.
    if (const auto* renderer = Owner().Get<MeshRenderer>())
        material_ = renderer->GetMaterial();
    else
        Log::Error("road mershRenderer is null!");
    if (Owner().ChildCount() == 0) {
        Log::Error("light effect is null!");
        return;
    }
    lightEffect_ = &Owner().Child(0);
    lightEffect_->SetActive(false);
}

void RoadChangeColor::OnEnabled() {
    // Must be set before ClearColor(), which picks the colour to reset by it. It then holds until
    // the next enabling, so OnDisabled() restores the same colour even if the world has changed by
    // then.
    isTinted_ = WorldMgr::Instance().WorldID() == TINTED_WORLD;
    // All roads are shown for a moment when they are made, so a start in the tinted world has tinted them all.
    if (material_)
        material_->tint = Color();
    ClearColor();
    Send::RegisterMsg<SendType::ClearSaboteur>({this, &RoadChangeColor::ClearColor});
}

void RoadChangeColor::OnFrame() {
    const SaboteurState state = SaboteurMgr::Instance().State();
    const bool isDamaged = state == SaboteurState::Destory;
    // Comes before the early return so that the light follows the state even during a fade.
    if (lightEffect_)
        lightEffect_->SetActive(material_ && isDamaged);
    if (!material_ || (!isDamaged && state != SaboteurState::Wait) || colorTW_.IsRunning())
        return;
    curTime_ += Time::DELTA;
    // With the default times, flashes on a damaged road start about 1.5 + 0.1 + 0.1 = 1.7 seconds
    // apart.
    if (curTime_ < (isDamaged ? destoryTime_ : warnningTime_))
        return;
    const char* tint = isDamaged ? DESTORY_TINT : WARNNING_TINT;
    // Outside the tinted world both states share one colour, and differ by their pause and the
    // light.
    Flash(ToolMgr::HexToColor(isTinted_ ? tint : ALARM_COLOR));
}

void RoadChangeColor::OnDisabled() {
    // The material is shared, so a flash must not run on into the next road that is shown.
    if (colorTW_.IsRunning())
        ClearColor();
    Send::UnregisterMsg<SendType::ClearSaboteur>({this, &RoadChangeColor::ClearColor});
}

void RoadChangeColor::ClearColor() {
    // The tween goes first, or its next step would overwrite the restored colour.
    colorTW_.Kill();
    curTime_ = 0.0f;
    if (material_)
        Surface() = RoadColor();
}

void RoadChangeColor::Flash(Color color) {
    curTime_ = 0.0f;
    // The way back is created only on completion, because FadeTo() takes the surface's colour at
    // the time of the call as its start.
    colorTW_ = FadeTo(color).OnComplete([this] { colorTW_ = FadeTo(RoadColor()); });
}

Tween RoadChangeColor::FadeTo(Color color) {
    return Tween::Progress(*this, animTime_,
                           [this, from = Surface(), color](float t) { Surface() = Color::Mix(from, color, t); });
}

Color& RoadChangeColor::Surface() const {
    return isTinted_ ? material_->tint : material_->color;
}

Color RoadChangeColor::RoadColor() const {
    return isTinted_ ? ToolMgr::HexToColor(ROAD_TINT) : Color();
}

} // namespace lapfield
