/*
 * Runs particle systems and trails on the engine's clock and inspects what they paint. Painting
 * stands in for the real painter: constructing one draws the given drawable at once and keeps its
 * quads and strip for the checks. Because it is a snapshot, the tests make a new one after each
 * wait or move they want to see.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace lapfield {
namespace {

/// Looks along z, and notes the quads and the strip that a drawable paints.
struct Painting : Painter {
    struct Quad {
        Vec3 centre;
        float width;
    };

    // The base class and the vectors below are already constructed when this body runs, so Draw
    // can call the overrides and fill them.
    explicit Painting(Drawable& drawable) { drawable.Draw(*this); }

    void DrawQuad(Vec3 centre, Vec3 right, Vec3, Color, const Brush&) override {
        // The vector reaches from the centre to the edge, so the full width is twice its length.
        quads.push_back({centre, 2.0f * glm::length(right)});
    }
    void DrawStrip(std::span<const StripPoint> points, const Brush&) override {
        strip.assign(points.begin(), points.end());
    }
    Vec3 CameraRight() const override { return RIGHT; }
    Vec3 CameraUp() const override { return UP; }
    Vec3 CameraForward() const override { return FORWARD; }

    // The drawables tested here have no need of these calls. Aborting shows at once if one of them
    // starts to rely on them.
    const Mat4& Matrix() const override { std::abort(); }
    float Alpha() const override { std::abort(); }
    void DrawMesh(const Mesh&, const Material&) override { std::abort(); }
    void DrawShape(std::span<const ShapeCorner>, Color, bool) override { std::abort(); }
    Atlas& GetAtlas() const override { std::abort(); }
    float Resolution() const override { std::abort(); }
    Vec2 Snap(Vec2) const override { std::abort(); }

    std::vector<Quad> quads;
    std::vector<StripPoint> strip;
};

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, PlaysWithItsChildrenAndIsOverWithinTheTimeItNamesWithoutUsingChance) {
    Object& effect = Build(R"(
ParticleSystem: {duration: 0.5, bursts: {0: 3, 0.25: 2}, lifetime: 0.4}
children:
  tail: {ParticleSystem: {duration: 1, rate: 10, lifetime: [1.2, 1.5]}}
)");
    auto& system = effect.Need<ParticleSystem>();
    auto& tail = effect.Need<ParticleSystem>("tail");
    // Notes the first number of the seed, then seeds again. If the effect drew from the shared
    // generator while playing, the comparison at the end of the test would get a later number.
    Random::Seed(1);
    const float firstDraw = Random::Value();
    Random::Seed(1);
    Wait(0.6f);
    EXPECT_TRUE(system.IsPlaying()) << "showing starts it";

    system.Play();
    Wait(0.35f);
    // At 0.35 both bursts are alive, 3 + 2 = 5, since particles live for 0.4. The tail at 10 a
    // second has made 3. Its older particles live at least 1.2 seconds, so a count of 3 also shows
    // that Play starts the child afresh.
    EXPECT_EQ(Painting(system).quads.size(), 5U);
    EXPECT_EQ(tail.ParticleCount(), 3);
    // The time named by the parent has to cover the child as well: the tail emits for 1 second and
    // its particles live for up to 1.5, well past the parent's own 0.5 + 0.4. The 0.35 already
    // waited is taken off.
    Wait(system.Duration() + system.MaxLifetime() - 0.35f);
    EXPECT_FALSE(system.IsPlaying() || tail.IsPlaying());

    system.Play();
    Wait(0.15f);
    system.Stop();
    Wait(0.2f);
    // Stop ends emission but lets living particles finish. By 0.15 there were 3 from the first
    // burst and 1 from the tail; the burst due at 0.25 never comes, so 4 remain at 0.35.
    EXPECT_EQ(system.ParticleCount() + tail.ParticleCount(), 4);
    effect.SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirSpace) {
    Object& target = Build("position: [0, 0, 7]");
    for (const auto& [space, x] : {std::pair{"Local", 30.0f}, {"World", 10.0f}, {"Custom", 10.0f}}) {
        Object& effect = Build(fmt::format("position: [10, 0]\nParticleSystem: {{space: {}, bursts: [1], spread: 0, "
                                           "speed: 8, gravity: 4, lifetime: 2}}",
                                           space));
        auto& system = effect.Need<ParticleSystem>();
        if (space == std::string_view("Custom"))
            system.SetCustomSpace(&target);
        // The burst must leave while the object is still at x = 10. The move to 30 then carries
        // along the particle in Local space and leaves the other two behind.
        Step();
        effect.SetPosition({30.0f, 0.0f, 0.0f});
        Wait(1.0f);
        // After one second the height is 8 * 1 - 4 * 1 / 2 = 6, the same in each space.
        EXPECT_LT(glm::distance(Painting(system).quads.at(0).centre, {x, 6.0f, 0.0f}), 0.01f) << space;

        system.SetParticlePosition(0, Vec3(0.0f));
        // The position is given in the space of the particles, so zero in Custom space is where
        // the target stands.
        if (space == std::string_view("Custom")) {
            EXPECT_LT(glm::distance(Painting(system).quads.at(0).centre, target.Position()), 0.01f);
        }
    }
}

TEST_F(ParticleSystemTest, EmitsByDistanceButNotForTheJumpOutOfThePool) {
    Object& effect = Build("ParticleSystem: {loop: true, ratePerUnit: 0.5, lifetime: 9}");
    Step();
    effect.SetActive(false);
    effect.SetActive(true);
    // Moved after it is switched on but before the next step, as when taken from a pool. Counting
    // this way of 100 units would add 50 particles; the 8 units that follow give 8 * 0.5 = 4. The
    // lifetime of 9 keeps them alive for the count.
    effect.SetPosition({100.0f, 0.0f, 0.0f});
    Step();
    effect.SetPosition({100.0f, 0.0f, 8.0f});
    Wait(1.0f);
    EXPECT_EQ(effect.Need<ParticleSystem>().ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, AnInterfaceEffectKeepsItsSizeUnderAnyParent) {
    Object& canvas = Build("{layer: UI, Canvas: , children: {button: {size: 100, scale: 0.3}}}");
    Object& effect = Build("{layer: UI, ParticleSystem: {bursts: [1], size: 375}}");
    Step();
    for (Object* parent : {effect.Parent(), canvas.Find("button"), &canvas}) {
        // Keep::Local leaves the local scale alone, so the button's scale of 0.3 would shrink the
        // effect if the system did not make up for it. A size of 375 spans the whole screen in all
        // three places.
        effect.SetParent(parent, Keep::Local);
        const float width = Painting(effect.Need<ParticleSystem>()).quads.at(0).width;
        EXPECT_NEAR(Canvas::WorldToScreen({width, 0.0f, 0.0f}).x, static_cast<float>(engine->ScreenWidth()), 0.1f);
    }
}

using TrailRendererTest = EngineTest;

TEST_F(TrailRendererTest, CoversTheLastSecondsOfTheWayAndFadesOutWhenItsObjectStops) {
    Object& mover = Build("TrailRenderer: {time: 0.5, width: 2, spacing: 4}");
    auto& trail = mover.Need<TrailRenderer>();
    const auto drive = [&] {
        for (int i = 0; i < 100; ++i) {
            mover.SetPosition(mover.Position() + FORWARD);
            Step();
        }
    };
    drive();
    const std::vector<StripPoint> strip = Painting(trail).strip;
    ASSERT_FALSE(strip.empty());
    EXPECT_LT(strip.size(), 12U);
    // The way is one unit a step, and half a second is 30 steps, so the tail end lies at 100 - 30
    // = 70. With a point about every 4 units the strip stays below 12 points.
    EXPECT_NEAR(strip.front().left.z, 70.0f, 0.01f);
    // The head sits exactly at the object, half the width of 2 to the left, and does not wait for
    // the next 4 units to be covered.
    EXPECT_EQ(strip.back().left, Vec3(-1.0f, 0.0f, 100.0f));

    Wait(0.6f);
    EXPECT_TRUE(Painting(trail).strip.empty());
    drive();
    // Called right after moving, when the trail is long, so it must vanish without any time
    // passing.
    trail.Clear();
    EXPECT_TRUE(Painting(trail).strip.empty());
}

} // namespace
} // namespace lapfield
