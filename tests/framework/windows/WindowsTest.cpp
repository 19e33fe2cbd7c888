/*
 * Opens, closes and taps windows and compares the calls they receive. Define registers a window
 * type, writes its template and creates it through Instance; the tests then drive it through
 * WindowMgr and the input, with Wait carrying the animations on. Each hook of a JournalWindow adds
 * a word to a journal, so one string shows which calls came, how often and in what order. The last
 * tests cover the reveal, button and list helpers that windows use.
 */
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "framework/ui/RowList.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/OpenWinAnim.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
class JournalWindow : public BaseWindowWrapper<T> {
public:
    // Empties the journal as it is read, so each expectation covers only the calls since the one
    // before.
    std::string Take() { return std::exchange(journal_, ""); }

protected:
    void InitCtrl() override {
        journal_ += "Ctrl ";
        this->BindButton("btnTake", [this] { journal_ += "Take "; });
    }
    void OnPreOpen() override { journal_ += "PreOpen "; }
    void InitMsg() override {
        this->subscriptions_.template Listen<SendType::GoldChange>({this, &JournalWindow::OnGold});
    }
    void OnOpen() override { journal_ += "Open "; }
    void InitBtn() override { journal_ += "Btn "; }
    void OnClose() override {
        journal_ += "Close ";
        // The override hides the base version, so it has to be called here for the base's own
        // closing work to happen.
        BaseWindow::OnClose();
    }

private:
    void OnGold() { journal_ += "Gold "; }

    std::string journal_;
};

// Separate types are needed because the instance, the component name and the template file all go
// by type: Red is read from ui/Win_Red.yaml.
class Red : public JournalWindow<Red> {};
class Blue : public JournalWindow<Blue> {};
class Green : public JournalWindow<Green> {};

// The first point lies on the button of 200 in the middle of a window, the second far outside it
// but still on the screen.
constexpr Vec2 CENTRE(375, 667);
constexpr Vec2 CORNER(2, 2);

class WindowsTest : public EngineTest {
protected:
    WindowsTest() { Build("include: ui/UIRoot"); }

    template <class T>
    T& Define(std::string_view info) {
        // The type must be registered and its file written before Instance loads the template.
        // Loading runs InitCtrl and nothing else, which the journal confirms before the window is
        // ever opened.
        engine->Registry().Add<T>();
        assets.Write(fmt::format("ui/Win_{}.yaml", TypeName<T>()),
                     fmt::format("stretch: both\nWindowInfo: {{{}}}\n{}: {{}}\n"
                                 "children: {{btnTake: {{size: 200, Button: {{}}}}}}",
                                 info, TypeName<T>()));
        T& window = T::Instance();
        EXPECT_EQ(window.Take(), "Ctrl ");
        return window;
    }

    void Tap(Vec2 point) {
        engine->GetInput().Press(point);
        engine->GetInput().Release(point);
        Step();
    }

    WindowMgr& windows = WindowMgr::Instance();
};

TEST_F(WindowsTest, AWindowHearsAndActsOnlyWhileItIsOpen) {
    Red& red = Define<Red>("animType: Scale, closeAnim: Alpha");
    EXPECT_FALSE(red.Owner().IsShown());
    windows.OpenWindow<Red>();
    windows.OpenWindow<Red>();
    Send::SendMsg<SendType::GoldChange>();
    Wait(0.3f);
    Tap(CENTRE);
    // The second opening adds nothing. Gold comes before Btn: messages are heard while the window
    // is still growing, but the buttons are set up once the animation has ended.
    EXPECT_EQ(red.Take(), "PreOpen Open Gold Btn Take ");

    windows.CloseWindow<Red>();
    windows.CloseWindow<Red>();
    Send::SendMsg<SendType::GoldChange>();
    Tap(CENTRE);
    // A closing window leaves the open list at once but stays visible until its animation is over,
    // deaf to messages and taps in the meantime.
    EXPECT_TRUE(red.Owner().IsShown());
    EXPECT_THAT(windows.OpenList(), ElementsAre());
    Wait(0.3f);
    EXPECT_EQ(red.Take(), "Close ");
    EXPECT_FALSE(red.Owner().IsShown());
}

TEST_F(WindowsTest, EachAnimationCutsTheOtherShort) {
    Red& red = Define<Red>("animType: Scale, closeAnim: Scale");
    for (const bool open : {true, false, true}) {
        open ? windows.OpenWindow<Red>() : red.CloseWindow();
        // 0.2 seconds is too short for an animation to end, so each call cuts off the one before.
        Wait(0.2f);
    }
    Wait(1);
    // There is one Btn, from the last opening, and no Close, since the cut-off closing never
    // ended. Nor may it hide the window afterwards.
    EXPECT_EQ(red.Take(), "PreOpen Open PreOpen Open Btn ");
    EXPECT_TRUE(red.Owner().IsShown());
    EXPECT_EQ(red.Owner().LocalScale(), Vec3(1));
}

TEST_F(WindowsTest, ASlidingWindowRefreshesAgainWhenItArrives) {
    Red& red = Define<Red>("animType: Position, closeAnim: Position, defaultPos: [0, -900], openPos: [0, 50]");
    windows.OpenWindow<Red>();
    EXPECT_EQ(red.Owner().LocalPosition().y, -900);
    Wait(0.3f);
    EXPECT_EQ(red.Owner().LocalPosition().y, 50);
    red.CloseWindow();
    // The second Open is the refresh on arrival. Close is already there without a wait, unlike
    // with a scaling window.
    EXPECT_EQ(red.Take(), "PreOpen Open Btn Open Close ");
}

TEST_F(WindowsTest, AGroupHoldsOneWindowAndTheLatestOfALayerIsOnTop) {
    Red& red = Define<Red>("group: 3");
    Define<Blue>("group: 3, windowType: Modal");
    Define<Green>("");
    for (const char* name : {"Blue", "Green"})
        windows.OpenWindow(name);
    // Blue was opened first but its Modal layer lies above Green's, so the layer goes before the
    // order of opening.
    EXPECT_EQ(Input::HitTest(CENTRE)->Path(), "Built1/Modal/Win_Blue/btnTake");
    windows.OpenWindow<Red>();
    // Red takes Blue's place in group 3, while Green, which names no group, stays open. Red is
    // then hit first as the later of the two in their layer.
    EXPECT_THAT(windows.OpenList(), ElementsAre("Green", "Red"));
    EXPECT_EQ(Input::HitTest(CENTRE)->Parent(), &red.Owner());
}

TEST_F(WindowsTest, TheMaskCoversTheScreenFromTheFirstFrameAndATapBesideTheContentCloses) {
    Red& red = Define<Red>("animType: Scale, mask: true, closeOnEmpty: true");
    windows.OpenWindow<Red>();
    // This tap comes while the window is still opening and must not close it, though the mask
    // already catches it.
    Tap(CORNER);
    EXPECT_EQ(Input::HitTest(CORNER), red.Owner().Find("Mask"));
    Wait(0.3f);
    Tap(CENTRE);
    EXPECT_TRUE(red.HasOpen());
    Tap(CORNER);
    EXPECT_FALSE(red.HasOpen());
}

TEST_F(WindowsTest, AMissingOrBrokenTemplateNeverStopsItsCallers) {
    assets.Write("ui/Win_Blue.yaml", "stretch: both");
    for (const char* name : {"Red", "Blue", "Red"})
        windows.OpenWindow(name);
    const auto refused = HasSubstr("open window fail window is null");
    // The first Red logs the failed load as well as the refusal, the second only the refusal, so
    // the load is not reported again. Blue has a file but lacks its component.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed UIPrb_Local from ui/Win_Red", "无法获得窗口Red资源！", refused,
                                              "预制上没有挂对应的脚本:Blue", refused, refused));
    EXPECT_THAT(windows.OpenList(), ElementsAre());

    // A direct request still gets a usable, hidden window, and asking again does not set it up
    // twice.
    EXPECT_EQ(Red::Instance().Take(), "Ctrl ");
    EXPECT_EQ(Red::Instance().Take(), "");
    EXPECT_FALSE(Red::Instance().Owner().IsShown());
    log.TakeErrors();
}

TEST_F(WindowsTest, ARevealStartsOverWheneverItsWindowIsShown) {
    Object& root = Build("{OpenWinAnim: {winGos: [a, b]}, children: {a: {}, b: {}}}");
    const auto& reveal = root.Need<OpenWinAnim>();
    Wait(0.1f);
    // Hiding and showing sets the reveal back to its start. Had it gone on from the first 0.1
    // seconds, it would already be complete at the check 0.55 seconds after the restart.
    root.SetActive(false);
    root.SetActive(true);
    Wait(0.35f);
    EXPECT_TRUE(root.Need("a").IsShown());
    EXPECT_FALSE(root.Need("b").IsShown());
    Wait(0.2f);
    EXPECT_FALSE(reveal.IsComplete());
    Wait(0.1f);
    EXPECT_TRUE(reveal.IsComplete());
    EXPECT_EQ(root.Need("b").LocalScale(), Vec3(1));
    root.SetActive(false);
    EXPECT_FALSE(reveal.IsComplete());
}

TEST_F(WindowsTest, APressedButtonSpringsBackEvenIfItWasHiddenMeanwhile) {
    Object& button = Build("{size: 100, scale: 2, ButtonScale: {showPressed: true, pressed: 0.5, hover: 1.5}}",
                           &Build("{layer: UI, Canvas: {}}"));
    // The wait lets the change of scale finish before it is read.
    const auto scaleAfter = [&](const std::function<void()>& action) {
        action();
        Wait(0.25f);
        return button.LocalScale().x;
    };
    const auto press = [&] { engine->GetInput().Press(CENTRE); };
    // The factors apply to the button's own scale of 2: pressed gives 2 * 0.5 = 1 and hover 2 *
    // 1.5 = 3. After the release the pointer is still over the button, hence 3 and not 2.
    EXPECT_EQ(scaleAfter(press), 1);
    EXPECT_EQ(scaleAfter([&] { engine->GetInput().Release(CENTRE); }), 3);
    EXPECT_EQ(scaleAfter(press), 1);
    // Hidden while pressed, the button returns to its own 2; otherwise it would be shown again at
    // the pressed size.
    EXPECT_EQ(scaleAfter([&] { button.SetActive(false); }), 2);
}

TEST_F(WindowsTest, AListReusesItsRowsAndHidesTheSurplus) {
    struct View {
        explicit View(Object& object) : row(object) {}
        void SetData(const char* name) { row.SetName(name); }
        Object& row;
    };
    Object& content = Build("{size: 0, GridLayoutGroup: {cellSize: 90, spacing: 10}}");
    RowList<View> list;
    list.Bind(Build("size: 90"), content);
    list.Show(std::array{"a", "b", "c"});
    // From three rows to one and back to two: the second row is taken up again and no fourth is
    // made, so the content keeps three children, the last one hidden.
    list.Show(std::array{"x"});
    list.Show(std::array{"y", "z"});
    list.FitContent();
    std::string rows;
    for (const Object* row : content.Children())
        rows += row->IsShown() ? row->Name() : "-";
    EXPECT_EQ(rows, "yz-");
    // Iteration covers the rows in use and leaves out the hidden one.
    EXPECT_EQ(list.end() - list.begin(), 2);
    EXPECT_EQ(content.LocalRect().Size().y, 190); // Two rows and the spacing between them: it ends with its last.
}

} // namespace
} // namespace lapfield
