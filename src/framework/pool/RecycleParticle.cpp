/*
 * Play starts the particle system and schedules a routine that recycles the effect after the
 * system's duration plus the longest particle lifetime.
 */
#include "framework/pool/RecycleParticle.h"

#include "engine/effects/ParticleSystem.h"
#include "framework/core/CoDelegator.h"
#include "framework/pool/ObjectPool.h"

namespace lapfield {

void RecycleParticle::Play() {
    auto* system = Owner().Get<ParticleSystem>();
    if (!system)
        return;
    system->Play();
    CoDelegator::StopCoroutineEx(recycling_);
    recycling_ = CoDelegator::Coroutine(RecycleAfter(&Owner(), system->Duration() + system->MaxLifetime()));
}

void RecycleParticle::OnEnabled() {
    // Being shown again with its parent must not replay the effect.
    if (auto* system = Owner().Get<ParticleSystem>())
        system->Stop();
}

// Static and given a handle, so it needs nothing from the component after the wait, and an effect
// destroyed meanwhile is skipped.
Routine RecycleParticle::RecycleAfter(Handle<Object> effect, float delay) {
    co_await Seconds{delay};
    if (effect)
        ObjectPool::Instance().Recycle(*effect, true);
}

} // namespace lapfield
