/*
 * Adds up frame time and, once the interval has passed, takes a "light" from the pool, places it
 * by the owner and lets RecycleParticle play it and hand it back.
 */
#include "framework/pool/CreateEffect.h"

#include "engine/core/Time.h"
#include "engine/templates/Fields.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/RecycleParticle.h"
#include "framework/util/Util.h"

namespace lapfield {

void CreateEffect::Load(Fields& fields) {
    fields.Read("time", time_);
    fields.Read("pos", pos_);
}

void CreateEffect::OnCreated() {
    effectRoot_ = &Object::Create("EffectRoot");
}

void CreateEffect::OnFrame() {
    curTime_ += Time::DELTA;
    if (curTime_ < time_)
        return;
    // The overshoot is dropped, and a missing template also waits a full interval before the next
    // try.
    curTime_ = 0.0f;
    Object* light = ObjectPool::Instance().Get("Particles", "light", effectRoot_, false);
    if (!light)
        return;
    light->SetPosition(Owner().Position() + pos_);
    light->SetRotation(Owner().Rotation());
    Util::AddMissingComponent<RecycleParticle>(*light).Play();
}

} // namespace lapfield
