/*
 * The three forms of CreateParticle share Spawn, which takes an effect from the pool, lets the
 * caller's lambda place it and starts it through RecycleParticle. They differ in the parent and in
 * the placing. Init creates several types once and recycles them at once, so that later calls find
 * instances waiting.
 */
#include "framework/pool/ParticleMgr.h"

#include "framework/pool/ObjectPool.h"
#include "framework/pool/RecycleParticle.h"
#include "framework/util/Util.h"

namespace lapfield {
namespace {

template <class Place>
Object* Spawn(ParticleType type, Object& parent, const Place& place) {
    if (type == ParticleType::None)
        return nullptr;
    Object* effect = ObjectPool::Instance().Get("Particles", EnumName(type), &parent, false);
    if (!effect)
        return nullptr;
    // Placing comes before Play, so that the effect starts at its new spot and not where a reused
    // object last stood.
    place(*effect);
    Util::AddMissingComponent<RecycleParticle>(*effect).Play();
    return effect;
}

} // namespace

void ParticleMgr::Init() {
    using enum ParticleType;
    for (const ParticleType type : {coin, moreCoin, collect, Smoke, ribbon}) {
        // The return that Play scheduled is still pending. If it fires while the effect waits,
        // Recycle does not queue it a second time.
        if (Object* effect = CreateParticle(type, Vec3(0.0f)))
            ObjectPool::Instance().Recycle(*effect, false);
    }
}

Object* ParticleMgr::CreateParticle(ParticleType type, Vec3 spawnPos) {
    return Spawn(type, ObjectPool::Instance().PoolTrans(), [&](Object& effect) {
        if (effect.OwnLayer() == Layer::UI) {
            Object* root = clickRoot_ && clickRoot_->IsShown() ? clickRoot_.Get() : effectRoot_.Get();
            if (root)
                effect.SetParent(root, Keep::World);
        }
        effect.SetPosition(spawnPos);
    });
}

Object* ParticleMgr::CreateParticle(ParticleType type, Object& parent, Vec3 spawnPos) {
    return Spawn(type, parent, [&](Object& effect) { effect.SetLocalPosition(spawnPos); });
}

Object* ParticleMgr::CreateParticle(ParticleType type, Vec2 spawnPos, Object& parent) {
    return Spawn(type, parent, [&](Object& effect) {
        // The anchored position counts from `parent`, so it is set before the move, which then
        // keeps the resulting world placement.
        effect.SetAnchoredPosition(spawnPos);
        if (clickRoot_)
            effect.SetParent(clickRoot_.Get(), Keep::World);
    });
}

} // namespace lapfield
