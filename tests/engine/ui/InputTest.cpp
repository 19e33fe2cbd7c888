/*
 * Sends presses, moves, releases and wheel turns to a canvas on the screen and checks which
 * elements react. The fixture builds one canvas for its tests and connects its buttons and the
 * floor to the heard list, which Swipe returns and empties after a step. The floor fills the
 * canvas behind the rest, so hearing it means that nothing in front took the press.
 */
#include "engine/ui/Input.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    // The canvas and the list are members with initialisers, so both exist by the time this body
    // connects them.
    InputTest() {
        for (Button* button : canvas.GetInChildren<Button>())
            button->onClick.Connect(canvas, [this, button] { heard.push_back(button->Owner().Name()); });
        canvas.Need<EventTrigger>("floor").onPointerDown.Connect(canvas, [this](auto) { heard.emplace_back("floor"); });
    }

    // The floor answers to the press and a button to a completed click, so one swipe can tell the
    // two apart.
    std::vector<std::string> Swipe(Vec2 from, Vec2 to) {
        engine->GetInput().Press(from);
        engine->GetInput().Move(to);
        engine->GetInput().Release(to);
        Step();
        return std::exchange(heard, {});
    }

    std::vector<std::string> Tap(Vec2 at) { return Swipe(at, at); }

    // The list spans y 0 to 300 on the screen; its rows are 200 high.
    Object& canvas = Build(R"(
Canvas:
children:
  floor: {stretch: both, EventTrigger: }
  tiny: {anchor: top-left, position: [100, -100], size: [20, 20], Button: }
  list:
    anchor: bottom
    pivot: bottom
    size: [400, 300]
    ScrollRect:
    children:
      content:
        anchor: top
        pivot: top
        size: [400, 600]
        GridLayoutGroup: {cellSize: [400, 200]}
        children:
          unused: {active: false, Button: }
          row1: {Button: }
          row2: {Button: }
          row3: {Button: }
)");
    std::vector<std::string> heard;
};

TEST_F(InputTest, AButtonIsFingerSizedNeedsTheReleaseOnItAndBlocksWhenLocked) {
    // The button covers x 90 to 110, yet a tap at 140 still counts for it. At 150 the tap falls
    // through to the floor.
    EXPECT_THAT(Tap({140.0f, 1234.0f}), ElementsAre("tiny"));
    EXPECT_THAT(Tap({150.0f, 1234.0f}), ElementsAre("floor"));
    // Neither is heard: the button took the press away from the floor but did not get the release.
    EXPECT_THAT(Swipe({100.0f, 1234.0f}, {300.0f, 1234.0f}), IsEmpty());
    canvas.Need<Button>("tiny").SetEnabled(false);
    EXPECT_THAT(Tap({100.0f, 1234.0f}), IsEmpty());
}

TEST_F(InputTest, AListScrollsWithinItsRangeByDragAndWheelAndClipsItsRows) {
    // The inactive child takes no cell, so row1 is at the top of the list, from y 300 down to 100.
    EXPECT_THAT(Tap({375.0f, 250.0f}), ElementsAre("row1"));
    EXPECT_THAT(Swipe({375.0f, 110.0f}, {375.0f, 290.0f}), IsEmpty()) << "a drag is no click";
    // The content must have risen by at least 150 for row2 to lie under y 250. The drag was 180
    // long.
    EXPECT_THAT(Tap({375.0f, 250.0f}), ElementsAre("row2"));
    EXPECT_THAT(Tap({375.0f, 350.0f}), ElementsAre("floor")) << "row1 is clipped there";

    engine->GetInput().Wheel({375.0f, 250.0f}, -50.0f);
    Step();
    // The content is 600 high in a window of 300, so 300 is the furthest it can scroll, however
    // far the wheel turns.
    EXPECT_EQ(canvas.Need("list/content").AnchoredPosition().y, 300.0f);
}

TEST_F(InputTest, AnchorsFollowTheScreen) {
    engine->SetScreenSize(1536, 2048);
    // The canvas stays 750 wide and its height follows the screen's shape. One unit is 1536 / 750
    // = 2.048 pixels, which puts the button's offset of 100 at 204.8.
    EXPECT_EQ(canvas.LocalRect().Size(), Vec2(750.0f, 1000.0f));
    const Vec2 centre = Canvas::ScreenRect(canvas.Need("tiny")).Centre();
    EXPECT_NEAR(centre.x, 204.8f, 0.01f);
    EXPECT_NEAR(centre.y, 2048.0f - 204.8f, 0.01f);
}

} // namespace
} // namespace lapfield
