#include "world/earnings/EarnProxy.h"

#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Text.h"
#include "framework/numbers/BigNumber.h"
#include "world/scene/SceneTools.h"

namespace lapfield {
namespace {

constexpr float MOVE_TIME = 1.0f;
constexpr float END_HEIGH = 6.0f;
constexpr float FADE_DELAY = 0.65f;

/// How far a rising text recedes along the line of sight. It would otherwise come nearer and hide the newer ones.
constexpr float RECEDE = 24.0f;

} // namespace

EarnProxy* EarnProxy::Take() {
    return TakeFromPool<EarnProxy>("Env", "txtEarn");
}

void EarnProxy::SetData(const BigNumber& num, Vec3 pos) {
    txtEarn_->color = Color();
    SetAmount(num);
    Owner().SetPosition(pos);
    MoveAndFade();
}

void EarnProxy::SetAmount(const BigNumber& num) {
    amount_.SetNumber(num);
    txtEarn_->SetText("+" + amount_.ToString());
}

bool EarnProxy::IsRising() const {
    return Owner().IsActive() && age_ < MOVE_TIME;
}

void EarnProxy::Load(Fields& fields) {
    fields.Read("SpawnPos", spawnPos_);
}

void EarnProxy::OnCreated() {
    txtEarn_ = &Owner().Need<Text>();
}

void EarnProxy::MoveAndFade() {
    const Vec3 start = Owner().Position();
    Vec3 end = start + UP * END_HEIGH;
    if (const Camera* camera = Camera::Main())
        end += glm::normalize(end - camera->Owner().Position()) * RECEDE;

    // One tween does both, so that no fade runs on into the text's next use.
    age_ = 0.0f;
    const auto show = [this, start, end](float t) {
        age_ = t * MOVE_TIME;
        Owner().SetPosition(glm::mix(start, end, Eased(Ease::OutQuad, t)));
        txtEarn_->color.a = 1.0f - Eased(Ease::OutQuad, (t * MOVE_TIME - FADE_DELAY) / (MOVE_TIME - FADE_DELAY));
    };
    const auto recycle = [this] {
        ObjectPool::Instance().Recycle(Owner(), true);
        if (auto gone = std::exchange(onGone_, {}))
            gone();
    };
    Tween::Progress(*this, MOVE_TIME, show).SetEase(Ease::Linear).OnComplete(recycle);
}

} // namespace lapfield
