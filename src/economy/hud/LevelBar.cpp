#include "economy/hud/LevelBar.h"

#include "economy/hud/FlyingTips.h"
#include "economy/level/GradeMgr.h"
#include "engine/effects/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/pool/ParticleMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace lapfield {
namespace {

constexpr float FILL_TIME = 0.2f;
constexpr float EFFECT_TIME = 0.65f;

/// Canvas units below the level-up button's star from which a star rises into it.
constexpr float RISE = 100.0f;

} // namespace

LevelBar::LevelBar(Object& head)
    : button_(head.Need("btnLevel")), progress_(head.Need("levelProgress")), bar_(progress_.Need("imgBG")),
      imgFill_(bar_.Need<Image>("imgFill")) {}

void LevelBar::Refresh() {
    const GradeMgr& grade = GradeMgr::Instance();
    SetExp();
    progress_.Need<Text>("txtLevel").SetText(fmt::format("{} {}", RefLanguage::GetValue("Level"), grade.CurGrade()));
    SetLevelActive(grade.CanGradeUp());
}

void LevelBar::SetExp() {
    expTween_.Kill();
    const float progress = std::min(GradeMgr::Instance().GradeProgress(), 1.0f);
    if (std::exchange(isSkipFillAnim_, false))
        imgFill_.fillAmount = progress;
    if (imgFill_.fillAmount != progress)
        expTween_ = Tween::Value(*this, imgFill_.fillAmount, progress, FILL_TIME,
                                 [this](float amount) { imgFill_.fillAmount = amount; });
}

void LevelBar::CreateExpEffect(const Vec3& scenePoint) {
    if (!bar_.IsActive())
        return;
    Object* effect = ParticleMgr::Instance().CreateParticle(ParticleType::Exp, SceneToLocal(bar_, scenePoint), bar_);
    if (!effect)
        return;
    if (progress_.IsActive()) {
        Tween::Move(*effect, bar_.Position(), EFFECT_TIME).OnComplete([&bar = bar_] { bar.Need<Animator>().Play(); });
        return;
    }
    // The level-up button stands where the bar was: the star goes into the button's own star, rising from under it
    // rather than crossing the label.
    const Vec3 star = button_.Need("imgStar").Position();
    const Vec3 below = star - Vec3(0.0f, RISE * Canvas::Unit(), 0.0f);
    Tween::Path(*effect, {below, star}, EFFECT_TIME, PathType::Linear);
}

void LevelBar::SetLevelActive(bool isCanUpgrade) {
    button_.SetActive(isCanUpgrade);
    progress_.SetActive(!isCanUpgrade);
}

} // namespace lapfield
