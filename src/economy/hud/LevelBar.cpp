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

/// The way of a star into the level-up button's own star, in canvas units from it. The boost button stands below that
/// star and the label beside it: the star comes up past the boost button's side, and slips in between the two.
constexpr Vec3 PAST_BOOST{30.0f, -150.0f, 0.0f};
constexpr Vec3 BETWEEN{4.0f, -40.0f, 0.0f};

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
    // The level-up button stands where the bar was: the star goes into the button's own star rather than crossing
    // the label.
    const Vec3 star = button_.Need("imgStar").Position();
    Tween::Path(*effect, {star + PAST_BOOST * Canvas::Unit(), star + BETWEEN * Canvas::Unit(), star}, EFFECT_TIME,
                PathType::Linear);
}

void LevelBar::SetLevelActive(bool isCanUpgrade) {
    button_.SetActive(isCanUpgrade);
    progress_.SetActive(!isCanUpgrade);
}

} // namespace lapfield
