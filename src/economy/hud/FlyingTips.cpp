/*
 * Flies pooled icons from the panel to a scene point, each driven by a single tween that is kept
 * in flights_ beside its icon. Both ways a flight can end, its completion and ClearTip, go through
 * Land, which returns the icon to the pool.
 */
#include "economy/hud/FlyingTips.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float SCALE_TIME = 0.1f;

/// The eased progress of a phase of the flight: 0 before it starts and 1 after it ends.
float Phase(float now, float start, float length) {
    return Eased(Ease::OutQuad, std::clamp((now - start) / length, 0.0f, 1.0f));
}

} // namespace

Vec2 SceneToLocal(const Object& object, Vec3 scenePoint) {
    const Camera* camera = Camera::Main();
    return camera ? Canvas::ScreenToLocal(object, Vec2(camera->WorldToScreen(scenePoint))) : Vec2(0.0f);
}

void FlyingTips::CreateDriveTip(const Vec3& from, const Vec3& to, const std::string& /*icon*/, float seconds) {
    CreateUITip("imgDrive", SceneToLocal(panel_, from), to, seconds);
}

void FlyingTips::CreateRefitTip(const Vec3& to, const std::string& icon, float seconds) {
    if (Object* tip = CreateUITip("imgRefit", Vec2(0.0f), to, seconds))
        ToolMgr::SetSprite(tip->Need<Image>(), icon);
}

void FlyingTips::ClearTip() {
    while (!flights_.empty())
        Land(flights_.back().tip);
}

Object* FlyingTips::CreateUITip(const std::string& templateName, Vec2 from, Vec3 to, float seconds) {
    Object* tip = ObjectPool::Instance().Get("Env", templateName, &panel_, false);
    if (!tip)
        return nullptr;
    // With seconds at 1.0 the tip grows for 0.1, slides for 0.9, arrives at 1.0 and is gone at
    // 1.1. Below 0.2 the slide is held at 0.1, which keeps Phase from dividing by zero or a
    // negative length.
    const float slideTime = std::max(seconds - SCALE_TIME, SCALE_TIME);
    const auto pose = [tip, from, end = SceneToLocal(panel_, to), slideTime](float now) {
        tip->SetLocalPosition(Vec3(glm::mix(from, end, Phase(now, SCALE_TIME, slideTime)), 0.0f));
        tip->SetLocalScale(Vec3(Phase(now, 0.0f, SCALE_TIME) - Phase(now, SCALE_TIME + slideTime, SCALE_TIME)));
    };
    pose(0.0f);

    // Growing, sliding and shrinking are one tween, so that taking the tip back leaves nothing pending.
    const float total = slideTime + 2.0f * SCALE_TIME;
    // Linear, because Phase already eases each part of the flight.
    const Tween tween = Tween::Value(*this, 0.0f, total, total, pose).SetEase(Ease::Linear);
    tween.OnComplete([this, tip] { Land(tip); });
    flights_.push_back({tip, tween});
    return tip;
}

void FlyingTips::Land(Object* tip) {
    const auto flight = std::ranges::find(flights_, tip, &Flight::tip);
    // Killed before the tip is recycled, or a flight cut short by ClearTip would go on moving an
    // object that the pool may have handed out again.
    flight->tween.Kill();
    flights_.erase(flight);
    ObjectPool::Instance().Recycle(*tip, false);
}

} // namespace lapfield
