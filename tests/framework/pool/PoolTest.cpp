/*
 * Checks how pooled objects and particle effects are handed out, played and taken back. The
 * fixture writes short effect templates, then each test asks the pool or the particle manager for
 * an object, lets time pass with Wait, and compares pointers, parents and visibility, so that a
 * reused object can be told from a fresh copy. An effect that has ended is expected back under
 * PoolTrans.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ParMoveProxy.h"
#include "framework/pool/ParticleMgr.h"
#include "support/EngineTest.h"
#include "support/FakeAtlas.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

class PoolTest : public EngineTest {
protected:
    // Each effect takes two seconds in all, one of duration and one for the last particle to die,
    // so the tests look shortly before and after that mark.
    PoolTest() {
        for (const char* name : {"coin", "light"})
            assets.Write(fmt::format("Templates/Particles/{}.yaml", name),
                         "ParticleSystem: {duration: 1, lifetime: 1}");
    }

    ObjectPool& pool = ObjectPool::Instance();
    ParticleMgr& particles = ParticleMgr::Instance();
};

TEST_F(PoolTest, HandsOutTheOldestWaitingObjectAndNeverOneTwice) {
    assets.Write("Templates/Env/box.yaml", "position: [1, 2, 3]");
    Object& parent = Build("position: [10, 0, 0]");
    Object* first = pool.Get("Env", "box", &parent, false);
    Object* second = pool.Get("Env", "box", false);
    EXPECT_EQ(first->Name(), "box(Clone)");

    pool.Recycle(*first, true);
    pool.Recycle(*second, false);
    // A repeated return must not queue the object again. The queue stays first, second; with first
    // in it twice, the last Get of this test would hand out an object already in use.
    pool.Recycle(*first, true);
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(pool.Get("Env", "box", false), first);
    // The template's (1, 2, 3) under a parent at x = 10 gives (11, 2, 3), and this world position
    // outlasts the return and the next hand-out.
    EXPECT_EQ(first->Position(), Vec3(11, 2, 3));
    EXPECT_EQ(pool.Get("Env", "box", &parent, true), second);
    EXPECT_EQ(second->Position(), parent.Position());
    EXPECT_THAT(pool.Get("Env", "box", false), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(PoolTest, AMissingTemplateIsLoggedOnceAndTriedAgain) {
    // As a trail is asked for on every frame of a drift.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(pool.Get("Env", "late", false), nullptr);
    EXPECT_EQ(pool.Get("Env", "later", false), nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Templates/Env/late"),
                                                       testing::HasSubstr("Templates/Env/later")));
    // The failure is logged once per path but not remembered as final, so a template that turns up
    // later is still found.
    assets.Write("Templates/Env/late.yaml", "scale: 2");
    EXPECT_NE(pool.Get("Env", "late", false), nullptr);
    EXPECT_EQ(particles.CreateParticle(ParticleType::None, Vec3(0)), nullptr);
}

TEST_F(PoolTest, APreloadedEffectPlaysToItsOwnEnd) {
    particles.Init();
    Object* preloaded = pool.PoolTrans().Find("coin(Clone)");
    // The preloaded effect waits longer than half its playing time. Were its end counted from
    // preloading, it would vanish 0.5 seconds after being handed out instead of 2.
    Wait(1.5f);
    ASSERT_EQ(particles.CreateParticle(ParticleType::coin, Vec3(0)), preloaded);
    Wait(1.9f);
    EXPECT_TRUE(preloaded->IsShown());
    Wait(0.2f);
    EXPECT_FALSE(preloaded->IsShown());
}

TEST_F(PoolTest, AnInterfaceEffectKeepsItsPlaceUnderTheClickRootAndReturnsEvenWhenHidden) {
    Object& clickRoot = Build("position: [5, 5]");
    particles.SetClickRoot(clickRoot);
    Object* effect = particles.CreateParticle(ParticleType::coin, Vec2(1, 2), Build("position: [100, 0]"));
    EXPECT_EQ(effect->Parent(), &clickRoot);
    // The offset (1, 2) is added to the target at (100, 0); the click root's own (5, 5) plays no
    // part.
    EXPECT_EQ(effect->Position(), Vec3(101, 2, 0));
    clickRoot.SetActive(false);
    Wait(2.1f);
    EXPECT_EQ(effect->Parent(), &pool.PoolTrans());
}

TEST_F(PoolTest, ARewardBurstsOverTheHudButUnderEveryDialog) {
    assets.Write("Templates/Particles/collect.yaml",
                 "layer: UI\nParticleSystem: {bursts: {0: 5}, lifetime: 1, size: 40, colors: [0000FF]}");
    Object& root = Build("include: ui/UIRoot");
    Build("{stretch: both, Image: {color: 00FF00}}", root.Find("Normal"));
    Build("{size: 300, Image: {color: FF0000}}", root.Find("Modal"));
    Object* effect = particles.CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
    Step();

    FakeAtlas atlas;
    DrawList list;
    list.Build(atlas);
    std::string order; // h for the HUD, e for the effect, d for the dialog, in the order drawn.
    for (const Vertex& vertex : list.vertices) {
        const char kind = vertex.color[0] > 0 ? 'd' : vertex.color[1] > 0 ? 'h' : 'e';
        // Runs of equal kinds collapse to one letter, so effect vertices drawn in two separate
        // places would show as a second e.
        if (order.empty() || order.back() != kind)
            order += kind;
    }
    EXPECT_EQ(order, "hed");
    EXPECT_EQ(effect->Position(), ParticleMgr::SCREEN_CENTRE);
    Wait(2.1f);
    EXPECT_EQ(effect->Parent(), &pool.PoolTrans());
}

TEST_F(PoolTest, RepeatedLightsComeBack) {
    Build("CreateEffect: {time: 1.5}");
    Wait(30);
    // With a new effect every 1.5 seconds and each lasting 2, two overlap at times, so two objects
    // serve all 30 seconds.
    EXPECT_EQ(engine->GetScene().Root().GetInChildren<ParticleSystem>().size(), 2U);
}

TEST_F(PoolTest, ParticlesGatherOnTheirTarget) {
    Object& effect = Build("{ParticleSystem: {bursts: {0: 1}, lifetime: 3, speed: 5}, ParMoveProxy: {}}");
    const auto& system = effect.Need<ParticleSystem>();
    effect.Need<ParMoveProxy>().Play(Build("position: [100, 0]"));
    Wait(0.4f);
    EXPECT_GT(glm::length(system.ParticlePosition(0)), 90.0f);
    Wait(2);
    EXPECT_LT(glm::length(system.ParticlePosition(0)), 1.0f);
    // At 2.4 seconds the particle has arrived but is still within its lifetime of 3, so arrival
    // alone does not end the play.
    EXPECT_FALSE(effect.Need<ParMoveProxy>().IsPlayOver());
    Wait(1);
    EXPECT_TRUE(effect.Need<ParMoveProxy>().IsPlayOver());
}

} // namespace
} // namespace lapfield
