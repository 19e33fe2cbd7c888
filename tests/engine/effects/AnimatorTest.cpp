/*
 * Builds a small figure from YAML and runs its animation states on the engine's clock. The tests
 * switch states with bools, triggers and Play, and read posed values inside the lifetime of a
 * ScenePose, since outside it the objects show the game's own values. The last test feeds broken
 * definitions and counts the errors.
 */
#include "engine/effects/Animator.h"

#include "engine/effects/ScenePose.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace lapfield {
namespace {

constexpr std::string_view FIGURE = R"(
Animator:
  states:
    stand:
    walk: {length: 1, loop: true, tracks: {leg: {position: [0, [10, 0]], alpha: [1, 0], ease: Linear}}}
    hop: {length: 0.5, next: stand, tracks: {leg: {scale: [3]}}}
  transitions:
    - {to: walk, if: Walk}
    - {from: walk, to: stand, unless: Walk}
    - {from: stand, to: hop, trigger: Hop}
children:
  leg: {position: [1, 2], size: 10, anchor: top, CanvasGroup: {alpha: 0.5}}
)";

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, FollowsBoolsAndTriggersAndDropsATriggerThatComesAtTheWrongTime) {
    auto& animator = Build(FIGURE).Need<Animator>();
    animator.SetBool("Walk", true);
    animator.SetTrigger("Hop");
    Wait(3.0f);
    // Walk wins over Hop, and no transition leads from walk to hop. The trigger is therefore
    // dropped: below, the figure returns to stand and does not hop.
    EXPECT_EQ(animator.StateName(), "walk");

    animator.SetBool("Walk", false);
    Step(3);
    EXPECT_EQ(animator.StateName(), "stand");

    animator.SetTrigger("Hop");
    animator.SetSpeed(0.5f);
    // Hop is 0.5 long and plays at half speed, so it takes one second: still running at 0.9, and
    // back in stand through its next field at 1.1.
    Wait(0.9f);
    EXPECT_EQ(animator.StateName(), "hop");
    Wait(0.2f);
    EXPECT_EQ(animator.StateName(), "stand");
}

TEST_F(AnimatorTest, PosesOnTopOfTheGamesValuesAndOnlyWhileDrawing) {
    Object& figure = Build(FIGURE);
    Object& leg = figure.Need("leg");
    auto& animator = figure.Need<Animator>();
    animator.Play("walk", 0.5f);
    leg.SetAnchoredPosition({0.1f, 0.7f});
    {
        const ScenePose pose;
        // Halfway through walk the linear track gives 5, added to the game's 0.1. Alpha is
        // multiplied instead: 0.5 from the track times the group's own 0.5 is 0.25.
        EXPECT_FLOAT_EQ(leg.AnchoredPosition().x, 5.1f);
        EXPECT_FLOAT_EQ(leg.Need<CanvasGroup>().alpha, 0.25f);
    }
    // Compared exactly: the old values must come back bit for bit, which adding and subtracting
    // the offset in floats would not ensure.
    EXPECT_EQ(leg.AnchoredPosition(), Vec2(0.1f, 0.7f));
    EXPECT_EQ(leg.Need<CanvasGroup>().alpha, 0.5f);

    animator.SetEnabled(false);
    const ScenePose pose;
    EXPECT_EQ(leg.AnchoredPosition(), Vec2(0.1f, 0.7f));
}

TEST_F(AnimatorTest, ReportsWhatIsBrokenAndGoesOn) {
    for (const char* fields :
         {"{controller: Animators/Nowhere}", "{states: {a: {next: b}}}",
          "{states: {a: {tracks: {ghost: {scale: [1, 2]}}}}}",
          "{states: {a: {tracks: {self: {alpha: {0.5: 1, 0.2: 0}}}}}}", "{states: {a: }, transitions: [{to: a}]}"}) {
        Build(std::string("Animator: ") + fields).Need<Animator>().SetTrigger("Go");
        // Two seconds are many frames, so a fault reported on each of them would give far more
        // than the one error expected.
        Wait(2.0f);
        const ScenePose pose;
        EXPECT_EQ(log.TakeErrors().size(), 1U) << fields;
    }
}

} // namespace
} // namespace lapfield
