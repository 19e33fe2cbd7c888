/*
 * Play ties the particle system to the target and starts a wait, after which OnFrame pulls the
 * particles in until the system stops. Positions count from the target, so scaling them towards
 * zero brings them to it.
 */
#include "framework/pool/ParMoveProxy.h"

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/Fields.h"

namespace lapfield {

void ParMoveProxy::Play(Object& target) {
    target_ = &target;
    auto& system = Owner().Need<ParticleSystem>();
    system.SetCustomSpace(&target);
    if (!system.IsPlaying())
        system.Play();
    StartRoutine(MoveAfterWait());
}

bool ParMoveProxy::IsPlayOver() const {
    return isMove_ && !Owner().Need<ParticleSystem>().IsPlaying();
}

void ParMoveProxy::Load(Fields& fields) {
    fields.Read("waitTime", waitTime_);
    fields.Read("moveTime", moveTime_);
}

// Play does not reset these itself, so the object has to be enabled anew before another full run.
void ParMoveProxy::OnEnabled() {
    curTime_ = 0.0f;
    isMove_ = false;
}

void ParMoveProxy::OnFrame() {
    if (!target_ || !isMove_ || IsPlayOver())
        return;
    curTime_ += Time::DELTA;
    // With 1.5 s to move, 0.75 s gives 0.5, and from 1.5 s on it is 0. The test also keeps a
    // moveTime_ of zero from becoming a divisor.
    const float remaining = curTime_ < moveTime_ ? 1.0f - curTime_ / moveTime_ : 0.0f;
    auto& system = Owner().Need<ParticleSystem>();
    for (int i = 0; i < system.ParticleCount(); ++i)
        system.SetParticlePosition(i, system.ParticlePosition(i) * remaining);
}

Routine ParMoveProxy::MoveAfterWait() {
    co_await Seconds{waitTime_};
    isMove_ = true;
}

} // namespace lapfield
