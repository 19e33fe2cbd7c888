// How the dialogs look next to each other: the same plate under every prize, and one close cross at a time.
#include "engine/core/Time.h"
#include "engine/effects/ScenePose.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/windows/WindowMgr.h"
#include "services/ads/Admanager.h"
#include "support/PlayTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace lapfield {
namespace {

class DialogsTest : public PlayTest {
protected:
    DialogsTest() { Seed({{"Teach_Index", 9}}); }

    [[nodiscard]] Rect RectOf(std::string_view path) {
        // Brings the layout up to date first, since a rectangle read after a change could
        // otherwise be stale.
        Canvas::UpdateLayout();
        return Canvas::ScreenRect(Shown(path));
    }

    /// Shown, and not faded out by itself or by what holds it.
    [[nodiscard]] bool IsSeen(std::string_view path) {
        for (const Object* object = &Shown(path); object; object = object->Parent()) {
            // Only an alpha of exactly zero hides, on the object or on any parent up to the root.
            // A half-finished fade still counts as seen, so callers wait for it to end.
            if (const auto* group = object->Get<CanvasGroup>(); group && group->alpha == 0.0f)
                return false;
        }
        return true;
    }
};

TEST_F(DialogsTest, EveryPrizeLiesOnTheSamePlateWithItsAmountInside) {
    struct Dialog {
        const char* window;
        const char* plate;
        const char* amount;
    };
    // The amount is not always a child of its plate, as in SignTipWindow, so the test compares
    // rectangles on the screen and not the hierarchy.
    const Dialog dialogs[] = {
        {"CollectWindow", "Root/img/gold", "Root/img/gold/txtGold"},
        {"OrderGetRewardWindow", "Root/img/gold", "Root/img/gold/txtGold"},
        {"BonusWindow", "Root/img/gold", "Root/img/gold/txtGold"},
        {"NewCarWindow", "Root/img/gold", "Root/img/gold/txtDes"},
        {"SignTipWindow", "Root/img/gold", "Root/img/txtGold"},
        {"SpinTipWindow", "Root/content/imgDes", "Root/content/txtDes"},
    };
    Start();
    std::optional<Vec2> size;
    for (const auto& [window, plate, amount] : dialogs) {
        SCOPED_TRACE(window);
        Open(window);
        Wait(1);
        const std::string root = fmt::format("Win_{}/", window);
        const Rect plateRect = RectOf(root + plate);
        const Rect amountRect = RectOf(root + amount);
        // The first dialog sets the size that the others must match exactly.
        if (!size)
            size = plateRect.Size();
        EXPECT_EQ(plateRect.Size(), *size);
        EXPECT_TRUE(plateRect.Contains(amountRect.min) && plateRect.Contains(amountRect.max));
        // The showcase is the plate's parent, found by cutting the path at its last slash:
        // "Root/content/imgDes" gives "Root/content".
        const Rect showcase =
            RectOf(fmt::format("{}{}", root, std::string_view(plate).substr(0, std::string_view(plate).rfind('/'))));
        EXPECT_EQ(plateRect.Centre().x, showcase.Centre().x);
        // The plate's centre lies 4 canvas units below the showcase's lower edge. The factor turns
        // canvas units into pixels, and half a pixel is allowed for rounding.
        EXPECT_NEAR(showcase.min.y - plateRect.Centre().y, 4.0f * Canvas::ScreenSize().x / Canvas::WIDTH,
                    0.5f); // Rectangles grow upwards.
        WindowMgr::Instance().CloseWindow(window);
        Wait(1);
    }
}

TEST_F(DialogsTest, ADialogStackedOverAnotherShowsTheOnlyCross) {
    Start();
    Open("OrderSelectWindow");
    Wait(1);
    EXPECT_TRUE(IsSeen("Win_OrderSelectWindow/Root/btnClose"));
    Open("RateWindow");
    Wait(1);
    // The lower cross is hidden by fading, so IsSeen is needed here; closing the upper dialog must
    // bring it back.
    EXPECT_FALSE(IsSeen("Win_OrderSelectWindow/Root/btnClose"));
    EXPECT_TRUE(IsSeen("Win_RateWindow/Root/btnClose"));
    Tap("Win_RateWindow/Root/btnClose");
    Wait(1);
    EXPECT_THAT(Windows(), testing::ElementsAre("MainWindow", "OrderSelectWindow"));
    EXPECT_TRUE(IsSeen("Win_OrderSelectWindow/Root/btnClose"));
}

TEST_F(DialogsTest, EachStorePackHasAPictureOfItsOwn) {
    Start();
    Open("PurchWindow");
    Wait(1);
    // A set drops repeated names, so two packs sharing a picture would leave fewer than five.
    std::set<std::string> pictures;
    for (Object* row : AllShown("SR/content/item/imgIcon"))
        pictures.insert(row->Need<Image>().GetSprite()->name);
    EXPECT_EQ(pictures.size(), 5u);
}

class ListDialogs : public DialogsTest, public testing::WithParamInterface<std::pair<int, int>> {};

/// A list shows whole rows, and all of them when a long phone has the room; when some are out of sight a cue below it
/// says so until the last is reached, which ends the list with the room above the first. Its card stays on the screen.
TEST_P(ListDialogs, ShowWholeRowsSayWhenMoreFollowAndEndOnTheLast) {
    const auto [width, height] = GetParam();
    // Has to come before Start, so that the game comes up at this screen size.
    config.size = {width, height};
    Start();
    const Rect screen{Vec2(0.0f), Vec2(static_cast<float>(width), static_cast<float>(height))};
    const float unit = static_cast<float>(width) / Canvas::WIDTH;
    // True for 1125 x 2436, as 2436 exceeds 2250, but not for 750 x 1334 or 1536 x 2048.
    const bool isLong = height > width * 2;
    for (const auto& [window, row, rows] :
         {std::tuple("StationWindow", "btnStation", 8), std::tuple("PurchWindow", "item", 5)}) {
        SCOPED_TRACE(window);
        Open(window);
        Wait(1);
        const std::string root = fmt::format("Win_{}/Root/", window);
        EXPECT_TRUE(screen.Contains(RectOf(root + "BG").min) && screen.Contains(RectOf(root + "BG").max));
        EXPECT_TRUE(screen.Contains(RectOf(root + "btnClose").min) && screen.Contains(RectOf(root + "btnClose").max));
        const Rect view = RectOf(root + "SR");
        const std::string rowPath = root + "SR/content/" + row;
        // Sorts the rows by their rectangles, because rows scrolled out of the view are still
        // listed by AllShown. A row is whole when both its corners lie in the view, cut when it
        // only overlaps it, and otherwise skipped.
        const auto count = [&] {
            int whole = 0;
            int cut = 0;
            for (const Object* shown : AllShown(rowPath)) {
                const Rect seen = Canvas::ScreenRect(*shown);
                if (seen.max.y < view.min.y + 1.0f || seen.min.y > view.max.y - 1.0f)
                    continue; // Out of sight, give or take a pixel.
                (view.Contains(seen.min) && view.Contains(seen.max) ? whole : cut) += 1;
            }
            return std::pair(whole, cut);
        };
        const auto [whole, cut] = count();
        EXPECT_EQ(cut, 0) << "a row is sliced by the card's edge";
        EXPECT_GE(whole, isLong ? rows : 4);
        // The cue must match the count both ways: shown when rows are missing from view, absent
        // when they all fit.
        EXPECT_EQ(IsShown(root + "more/arrow"), whole < rows);

        // Rectangles grow upwards in pixels while drags take fractions from the top, hence the
        // flip. On a screen 1334 high with a view from 200 to 1000, low is 1 - 360/1334, about
        // 0.73, and high is 1 - 840/1334, about 0.37, so the finger moves up and the list scrolls
        // on.
        const Vec2 low(0.5f, 1.0f - (view.min.y + view.Size().y * 0.2f) / static_cast<float>(height));
        const Vec2 high(0.5f, 1.0f - (view.min.y + view.Size().y * 0.8f) / static_cast<float>(height));
        // Each drag covers 60% of the view's height, and the three together should bring either
        // list to its end.
        for (int i = 0; i < 3; ++i) {
            Drag(low, high);
            Wait(1);
        }
        const Rect last = Canvas::ScreenRect(*AllShown(rowPath).back());
        const Rect first = Canvas::ScreenRect(*AllShown(rowPath).front());
        EXPECT_TRUE(view.Contains(last.min) && view.Contains(last.max)) << "the last row is out of sight";
        // The gap under the last row may be no larger than the gap above the first, or 20 canvas
        // units if that is more, with one unit to spare. Once the list has scrolled, the first row
        // is above the view and its gap is negative, so the 20 units decide.
        EXPECT_LE(last.min.y - view.min.y, std::max(view.max.y - first.max.y, 20.0f * unit) + unit)
            << "the list scrolls past its end";
        EXPECT_EQ(count().second, 0) << "a row is sliced at the end";
        EXPECT_FALSE(IsShown(root + "more/arrow"));
        WindowMgr::Instance().CloseWindow(window);
        Wait(1);
    }
}

// A short phone, a long phone and a tablet; only the long phone has to show every row at once.
INSTANTIATE_TEST_SUITE_P(Screens, ListDialogs,
                         testing::Values(std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)));

TEST_F(DialogsTest, TheHouseAdsFlagsStayInLineWhileTheyWave) {
    Start();
    ASSERT_TRUE(WaitUntil([] { return Admanager::Instance().IsRewardADReady(); }));
    Admanager::Instance().ShowReward(BonusType::Spin, [] {});
    const auto& flags = Shown("HouseAd/pitch/flags").Children();
    // Stops the test here on a wrong count, since the loop takes the first flag as its measure.
    ASSERT_EQ(flags.size(), 8u);
    bool waved = false;
    for (int step = 0; step < 2 * Time::STEPS_PER_SECOND; ++step) {
        Step();
        // Lives until the end of this pass, so the rectangles are measured in the drawn pose and
        // the pose is gone before the next step.
        ScenePose pose; // As the frame is drawn.
        const Rect first = Canvas::ScreenRect(*flags.front());
        for (const Object* flag : flags) {
            const Rect seen = Canvas::ScreenRect(*flag);
            EXPECT_NEAR(seen.Centre().y, first.Centre().y, 0.5f) << flag->Name() << " at step " << step;
            // Flags that never moved would pass the line check too, so at least one must differ in
            // size from the first at some step.
            waved = waved || seen.Size() != first.Size();
        }
    }
    EXPECT_TRUE(waved);
}

TEST_F(DialogsTest, OnATabletTheHouseAdKeepsItsLogoClearOfTheBarAndItsLinesOffTheEdges) {
    config.size = {1536, 2048};
    Start();
    ASSERT_TRUE(WaitUntil([] { return Admanager::Instance().IsRewardADReady(); }));
    Admanager::Instance().ShowReward(BonusType::Spin, [] {});
    Step(2);
    // Pixels per canvas unit, so the limits below are given in canvas units whatever the screen
    // width.
    const float unit = Canvas::ScreenSize().x / Canvas::WIDTH;
    // Rectangles grow upwards.
    EXPECT_GE(RectOf("HouseAd/bar").min.y - RectOf("HouseAd/logo").max.y, 40.0f * unit);
    for (const char* line : {"HouseAd/pitch/txtPitch", "HouseAd/txtReward"})
        EXPECT_LE(RectOf(line).Size().x, 540.0f * unit) << line;
}

} // namespace
} // namespace lapfield
