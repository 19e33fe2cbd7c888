// Plays the game's one-off particle effects, which come from the pool and go back to it by themselves.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Singleton.h"

namespace lapfield {

/// A member's name is the name of its template in "Templates/Particles/".
enum class ParticleType {
    None,
    autoClick,
    click,
    coin,
    moreCoin,
    collect,
    ribbon,
    Smoke,
    Exp,
    NewSkin,
    CollectSuper,
    coinMore
};

/// Each form of CreateParticle gives the effect, or null for None and for a missing template.
class ParticleMgr : public Singleton<ParticleMgr> {
public:
    /// Where rewards burst, in front of the interface.
    static constexpr Vec3 SCREEN_CENTRE{0.0f, 0.0f, Canvas::DEPTH};

    /// Leaves one of each of the common effects waiting in the pool.
    void Init();

    /// The layer of the HUD on which interface effects play.
    void SetClickRoot(Object& clickRoot) { clickRoot_ = &clickRoot; }

    /// Where world-form effects of the interface layer play while the HUD is closed: over the screens that replace
    /// it, but under every other window.
    void SetEffectRoot(Object& effectRoot) { effectRoot_ = &effectRoot; }

    /// At a world position. An effect of the interface layer plays under the click root while the HUD shows, over
    /// its panels and under its tutorial's tips, and otherwise under the effect root, if there is one.
    Object* CreateParticle(ParticleType type, Vec3 spawnPos);

    /// At a local position under `parent`, which it then moves with.
    Object* CreateParticle(ParticleType type, Object& parent, Vec3 spawnPos);

    /// An interface effect: at an anchored position within `parent`, but played under the click root.
    Object* CreateParticle(ParticleType type, Vec2 spawnPos, Object& parent);

private:
    Handle<Object> clickRoot_;
    Handle<Object> effectRoot_;
};

} // namespace lapfield
