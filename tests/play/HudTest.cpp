/*
 * Plays the game through its HUD and checks which buttons, tutorial hands, tips and notices it
 * shows, and where. Configuration, saved values and changed assets are set before the start, then
 * simulated time passes, and the tests read texts and positions from the scene. Some events are
 * sent as messages, so that a test need not play until they happen. The layout tests go through
 * several screens and quit the game between rounds. They bring the layout up to date before they
 * compare rectangles, and measure letters with a stand-alone atlas.
 */
#include "economy/level/GradeMgr.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "features/tutorial/TeachMgr.h"
#include "features/wheel/SpinWindow.h"
#include "framework/language/RefLanguage.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/windows/WindowMgr.h"
#include "platform/GameFolders.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Typeface.h"
#include "playtest/SampleSaves.h"
#include "support/Heard.h"
#include "support/PlayTest.h"
#include "world/PerWorld.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>

namespace lapfield {
namespace {

// Hidden from a new player and revealed by tutorial steps. With thirteen cars they are out within
// six seconds.
constexpr const char* GATED_BUTTONS[] = {"TopPanel/btnNewCar", "btnSpin", "btnWait", "btnWorld",
                                         "BottomPanel/btnOrder"};

// A phone, a taller phone and a tablet, so both narrow and wide shapes are covered. The first is
// also the one on which the slow check of the save notice runs.
constexpr std::pair<int, int> SCREENS[] = {{750, 1334}, {1125, 2436}, {1536, 2048}};

/// Measures letters with the game's own fonts, and draws nothing.
class FontAtlas : public Atlas {
public:
    std::optional<Rect> SpritePicture(const Sprite& /*sprite*/, float /*pixelsWide*/) override { return std::nullopt; }
    std::optional<GlyphPicture> Glyph(char32_t /*letter*/, float /*pixelsPerEm*/, float /*outlineEms*/) override {
        return std::nullopt;
    }
    [[nodiscard]] Vec2 WhiteTexel() const override { return Vec2(0.0f); }
    // A text layout needs these widths to break lines and choose a size. The rest of the interface
    // answers with nothing.
    float Advance(char32_t letter, char32_t next) override { return typeface_.Advance(letter, next); }
    [[nodiscard]] std::uint64_t Generation() const override { return 0; }
    void NoteUses(std::vector<PictureUse>* /*uses*/) override {}
    void Reuse(std::span<const PictureUse> /*uses*/) override {}

private:
    Typeface typeface_;
};

class HudTest : public PlayTest {
protected:
    // The stored number is one less than the cars on the road: four cars are stored as 3.
    void StartWithCars(int cars) {
        Seed({{"BottomCarData0", cars - 1}, {"Teach_Index", 3}});
        Start();
    }
};

TEST_F(HudTest, ANewPlayerIsLedToTheSecondCarAndFindsItAgainAfterARestart) {
    Start();
    EXPECT_EQ(AllShown("content/btnBottom").size(), 1u);
    for (const char* button : GATED_BUTTONS)
        EXPECT_FALSE(IsShown(button)) << button;

    ASSERT_TRUE(WaitUntil([this] { return IsShown("ClickTeach/Hand"); }, 5));
    EXPECT_EQ(Text("Hand/Text"), "speed up the cars");
    // The tip wants a tap on either side. After the left one the right half is still masked, and
    // the right one ends it.
    Tap(0.2f, 0.7f);
    EXPECT_TRUE(IsShown("maskRight"));
    Tap(0.7f, 0.7f);
    EXPECT_FALSE(IsShown("ClickTeach/Hand") || IsShown("maskRight"));

    Tap("content/btnBottom");
    EXPECT_EQ(Text("btnBottom/txtValue"), "x1");
    ASSERT_TRUE(WaitUntil([this] { return IsShown("btnBottom/hand"); }, 30));
    Tap("content/btnBottom");
    EXPECT_FALSE(IsShown("btnBottom/hand"));
    Wait(2);
    EXPECT_EQ(AllShown("content/btnBottom").size(), 3u);

    Restart();
    EXPECT_EQ(Text("btnBottom/txtValue[2]"), "x2");
    EXPECT_EQ(Text("txtUpgrade/txtCost[2]"), "$720");
    EXPECT_EQ(Text("bottomGold/txtGold"), "0");
    EXPECT_FALSE(IsShown("ClickTeach/Hand"));
}

TEST_F(HudTest, AStepsDelayResumesAfterARestartAndSlidesItsButtonInOnce) {
    Seed({{"Teach_Bottom", 1}, {"Teach_FlyBonus", 1}});
    StartWithCars(4);
    Wait(1.5);
    // The game is away for an hour, but the step opens after the restart, within the time that was
    // left. A delay that began anew would last longer than the 1.5 seconds already waited, and
    // miss the 0.6 allowed here.
    Restart(3600);
    // Listens from here on, so the count below also shows that the step had not passed before or
    // during the restart.
    Heard<SendType::NexTeach> passed;
    ASSERT_TRUE(WaitUntil([this] { return IsShown("btnWait"); }, 0.6));
    // Still on its way in from the right. At rest it stands at 315.
    EXPECT_GT(Shown("btnWait").AnchoredPosition().x, 400.0f);
    Wait(0.7);
    EXPECT_EQ(Shown("btnWait").AnchoredPosition().x, 315.0f);
    EXPECT_EQ(Text("Hand/Text"), "speed up the humans");

    // Opening the HUD again must show the button without passing the step a second time.
    CloseHud();
    OpenHud();
    EXPECT_TRUE(IsShown("btnWait"));
    EXPECT_EQ(passed.Count(), 1);
}

TEST_F(HudTest, StepsThatOpenedWhileTheHudWasClosedRevealTheirButtonsWhenItOpens) {
    StartWithCars(13);
    // Closed before the delays run out, so the steps open with no HUD there to show their buttons.
    CloseHud();
    Wait(6);
    OpenHud();
    for (const char* button : GATED_BUTTONS)
        EXPECT_TRUE(IsShown(button)) << button;
    EXPECT_EQ(AllShown("content/btnBottom").size(), 3u);
}

TEST_F(HudTest, AFeatureThatIsSwitchedOnLaterStillGetsItsButton) {
    SetRemoteValues(R"("spin_enabled": false, "order_enable": false)");
    StartWithCars(13);
    Wait(6);
    EXPECT_FALSE(IsShown("btnSpin") || IsShown("BottomPanel/btnOrder"));
    // The step must stay open while its feature is off. Had it passed unseen, the button would
    // have no occasion left to appear.
    EXPECT_FALSE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->HasTeach());

    // As when a slow download ends after the HUD has opened.
    auto& remote = const_cast<JsonInfo&>(JsonMgr::Instance().CurJsonInfo());
    // Changed in place while the game runs. The HUD takes no notice until the message below tells
    // it that the values are in.
    remote.spin_enabled = remote.order_enable = true;
    Send::SendMsg<SendType::JsonFinish>();
    EXPECT_TRUE(IsShown("btnSpin"));
    EXPECT_TRUE(IsShown("BottomPanel/btnOrder"));
}

// First the two steps at four cars, then the two at ten in both orders, and last a save without
// the record of a followed hand. The table written here fixes the delays: the wheel opens after
// one second, the new car after three.
TEST_F(HudTest, StepsThatOpenTogetherPointOneHandAtATimeAndAFollowedHandNeverComesBack) {
    // The passenger tip and the facilities button's hand share four cars; the wheel and the new car share ten.
    assets.Write("refdata/teach.tsv", "Two pairs of steps that share their cars\n"
                                      "TeachIndex\tLevel\tTime\tDes\n"
                                      "1\t1\t0.5\tTeach_Car\n2\t1\t0\tTeach_Upgrade\n3\t2\t1\tTeach_Bottom\n"
                                      "4\t3\t0.1\tTeach_FlyBonus\n5\t4\t1\tTeach_Facilities\n"
                                      "13\t4\t1\tTeach_Manager\n7\t6\t0.1\tTeach_Bonus\n8\t7\t0.1\tTeach_Refit\n"
                                      "9\t8\t0.1\tTeach_World\n10\t9\t0.1\tTeach_Boost\n11\t10\t1\tTeach_Spin\n"
                                      "6\t10\t3\tTeach_Skin\n12\t11\t0.1\tTeach_Order\n14\t12\t0.1\tTeach_Ultra\n");
    SetRemoteValues(R"("super_manager_enable": true)");
    Seed({{"Teach_Bottom", 1}});
    StartWithCars(4);
    ASSERT_TRUE(WaitUntil([this] { return IsShown("ClickTeach/Hand"); }, 2));
    // Both steps have opened by now, as both have a delay of one second, yet one hand is out.
    Wait(1);
    EXPECT_EQ(Text("Hand/Text"), "speed up the humans");
    EXPECT_FALSE(IsShown("btnWait/hand")) << "two hands at once";
    Tap(0.2f, 0.7f);
    EXPECT_FALSE(IsShown("ClickTeach/Hand"));
    Wait(0.5);
    EXPECT_FALSE(IsShown("btnWait/hand")) << "it leads to a page where the gold buys nothing";
    // With gold to spend, a single frame is enough for the waiting hand to appear.
    SetGold(3000.0);
    Step();
    EXPECT_TRUE(IsShown("btnWait/hand")) << "the second hand waits for the first to be followed";
    Tap("btnWait");
    Wait(0.4);
    Tap("btnSingleClose");
    Wait(1);
    EXPECT_FALSE(IsShown("btnWait/hand") || IsShown("ClickTeach/Hand"));
    // The followed hands have to be remembered in the save, not just in memory.
    Restart();
    Wait(1);
    EXPECT_FALSE(IsShown("btnWait/hand") || IsShown("ClickTeach/Hand")) << "followed before the restart";
    Quit();

    // In the first round the wheel is used before the new car's step opens, so the new car gets
    // its hand at once. In the second the wheel's hand is still out, and the new car's has to wait
    // until the wheel is opened.
    for (const bool spinsFirst : {true, false}) {
        // Nine stored means ten cars. The keys end in the steps' numbers, 11 for the wheel and 6
        // for the new car, and are reset here since the round before has used them up.
        Seed({{"BottomCarData0", 9},
              {"Teach_Cut_Down_11", 0.0f},
              {"Teach_Cut_Down_6", 0.0f},
              {"Teach_Spin", 0},
              {"Teach_Skin", 0},
              {"Teach_Hand_11", 0}});
        Start();
        ASSERT_TRUE(WaitUntil([this] { return IsShown("btnSpin/hand"); }, 2)) << spinsFirst;
        if (spinsFirst) {
            // Lets the button finish sliding in, so that the tap finds it.
            Wait(0.7);
            Tap("btnSpin");
            Wait(0.4);
            WindowMgr::Instance().CloseWindow<SpinWindow>();
        }
        ASSERT_TRUE(WaitUntil([this] { return IsShown("TopPanel/btnNewCar"); }, 4)) << spinsFirst;
        Wait(1);
        EXPECT_EQ(IsShown("btnNewCar/hand"), spinsFirst) << spinsFirst;
        EXPECT_NE(IsShown("btnSpin/hand"), spinsFirst) << spinsFirst;
        if (!spinsFirst) {
            Tap("btnSpin");
            Wait(0.4);
            WindowMgr::Instance().CloseWindow<SpinWindow>();
            EXPECT_TRUE(IsShown("btnNewCar/hand") && !IsShown("btnSpin/hand"));
        }
        Quit();
    }

    // A wheel spun in a build that did not yet store a followed hand.
    Seed({{"BottomCarData0", 9},
          {"Teach_Cut_Down_11", 1.0f},
          {"Teach_Cut_Down_6", 0.0f},
          {"Teach_Spin", 1},
          {"Teach_Skin", 0},
          {"Teach_Hand_11", 0},
          {"FIRST_SPIN", 0}});
    // The step has passed but its hand counts as not followed. The wheel having been spun must be
    // enough, or its hand would hold back the new car's.
    Start();
    ASSERT_TRUE(WaitUntil([this] { return IsShown("TopPanel/btnNewCar"); }, 4));
    Wait(1);
    EXPECT_TRUE(IsShown("btnNewCar/hand") && !IsShown("btnSpin/hand"));
}

TEST_F(HudTest, TheWheelsButtonMakesRoomForABonusOfferWhereItsTemplateSays) {
    // The shipped template is read and two of its numbers are changed, so positions fixed in the
    // code instead of the file would fail.
    std::ifstream file(FindAssetFolder() + "/ui/Hud/TopPanel.yaml");
    std::string panel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const auto& [shipped, moved] :
         {std::pair("[-310, 350]", "[-310, 300]"), std::pair("spinDownY: 145", "spinDownY: 90")}) {
        // Stops with the missing text if the template has changed. Otherwise replace would throw
        // on a position of npos.
        ASSERT_NE(panel.find(shipped), std::string::npos) << shipped;
        panel.replace(panel.find(shipped), std::string_view(shipped).size(), moved);
    }
    assets.Write("ui/Hud/TopPanel.yaml", panel);
    StartWithCars(13);
    Wait(6);
    ASSERT_TRUE(IsShown("btnSpin"));
    EXPECT_EQ(Shown("btnSpin").AnchoredPosition().y, 300.0f);
    // Down to 90 for the offer, then back to 300, the height at which the button started.
    for (const auto& [isDown, y] : {std::pair(true, 90.0f), std::pair(false, 300.0f)}) {
        Send::SendMsg<SendType::MoveBoostRoot>(isDown);
        Wait(0.3);
        EXPECT_EQ(Shown("btnSpin").AnchoredPosition().y, y) << isDown;
    }
}

TEST_F(HudTest, ATouchIsForwardedOnceAndOnlyWhileTheHudIsOpen) {
    Start();
    // Three taps, one count: the first meets a closed HUD, the second reaches the road, and the
    // third belongs to a button.
    Heard<SendType::CtrlDown> presses;
    CloseHud();
    Tap(0.5f, 0.5f);
    OpenHud();
    Tap(0.5f, 0.5f);
    Tap("content/btnBottom");
    EXPECT_EQ(presses.Count(), 1);
}

TEST_F(HudTest, ATipThatWasTakenBackLeavesItsNextFlightAlone) {
    Start();
    const auto launch = [] { Send::SendMsg<SendType::CreateRefitTip>(Vec3(0.0f), std::string("Refit1001"), 0.75f); };
    launch();
    Wait(0.5);
    // Takes the tip back in the middle of its flight.
    Send::SendMsg<SendType::WorldChange>(0);
    EXPECT_FALSE(IsShown("imgRefit(Clone)"));

    launch();
    // Anything left running from the first flight would show here as a wrong size or a tip that is
    // already gone. Shortly after, the second flight ends by itself.
    Wait(0.7);
    EXPECT_EQ(Shown("imgRefit(Clone)").LocalScale().x, 1.0f);
    Wait(0.2);
    EXPECT_FALSE(IsShown("imgRefit(Clone)"));
}

TEST_F(HudTest, TheCountdownTipAndTheRepairButtonComeAndGo) {
    Start();
    // Seconds are rounded up: 90.2 becomes 91, shown as 01:31. The tip does not count by itself,
    // so the second of waiting changes nothing.
    Send::SendMsg<SendType::SuperMgrTimeChange>(90.2f);
    Send::SendMsg<SendType::SaboteurDestorySuccess>();
    Wait(1);
    EXPECT_EQ(Text("managerTip/txtTime"), "01:31");

    Send::SendMsg<SendType::SuperMgrTimeChange>(0.0f);
    Send::SendMsg<SendType::ClearSaboteur>();
    Wait(0.3);
    EXPECT_FALSE(IsShown("managerTip"));
    Send::SendMsg<SendType::SaboteurDestorySuccess>(); // While the button is still leaving.
    Wait(1);
    // The departure that was under way must not carry the button off after it was called back.
    EXPECT_EQ(Shown("btnRepair").AnchoredPosition().x, 315.0f);

    Send::SendMsg<SendType::UltraTimeChange>(5.0f);
    // The time runs out while the window is closed, so the tip has to be right when the window
    // opens, without having heard the message.
    WindowMgr::Instance().CloseWindow("MainWindow");
    Send::SendMsg<SendType::UltraTimeChange>(0.0f);
    Open("MainWindow");
    EXPECT_FALSE(IsShown("ultraTip"));
}

TEST_F(HudTest, EveryButtonIsOnScreenAndClearOfTheOthersOnEveryDevice) {
    for (const auto& [width, height] : SCREENS) {
        config.size = {width, height};
        StartWithCars(13);
        // Experience and a beaten saboteur bring out buttons that the tutorial steps do not.
        Send::SendMsg<SendType::AddExp>(BigNumber(1e6));
        Send::SendMsg<SendType::SaboteurDestorySuccess>();
        Wait(6);

        Canvas::UpdateLayout();
        const Rect screen{Vec2(0.0f), Vec2(width, height)};
        std::vector<Rect> taken;
        for (const Button* button : Shown("Win_MainWindow").GetInChildren<Button>()) {
            if (!button->Owner().IsShown())
                continue;
            SCOPED_TRACE(fmt::format("{} at {}x{}", button->Owner().Path(), width, height));
            const Rect rect = Canvas::ScreenRect(button->Owner());
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
            // A button is compared with those before it, so a pair is checked once.
            for (const Rect& other : taken)
                EXPECT_FALSE(all(lessThan(rect.min, other.max)) && all(lessThan(other.min, rect.max)));
            taken.push_back(rect);
        }
        // Guards against a pass with hardly a button on screen to compare.
        EXPECT_GE(taken.size(), 11u);
        Quit();
    }
}

TEST_F(HudTest, SaysThatProgressIsNotSavedOnlyWhileItIsNotAndClearOfTheButtons) {
    FontAtlas fonts;
    // Steps the game until the condition holds or ten seconds of real time are over. A limit in
    // game time would not do, as the game's clock here runs apart from the real one.
    const auto realTimeUntil = [this](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            Wait(0.1);
        return condition();
    };
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // With a soft limit of zero bytes, writes to files fail as on a full disk. The hard limit
    // stays as it was, since an ordinary process could not raise it again.
    const rlimit full{0, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // just returns an error. The old handler is kept and put back at the end.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& [width, height] : SCREENS) {
        for (const SystemLanguage language :
             {SystemLanguage::English, SystemLanguage::Chinese, SystemLanguage::Korean}) {
            config.size = {width, height};
            config.language = language;
            StartWithCars(13);
            Wait(6);
            EXPECT_FALSE(IsShown("SaveNotice"));

            // A disk that stays full.
            setrlimit(RLIMIT_FSIZE, &full);
            ASSERT_TRUE(realTimeUntil([this] { return IsShown("SaveNotice/plate"); }));
            Canvas::UpdateLayout();
            SCOPED_TRACE(fmt::format("{} at {}x{}", Text("plate/txtTitle"), width, height));
            // SQLite tells a write past the size limit as a failed write, with no reason.
            const std::string reason = Text("plate/txtReason");
            EXPECT_TRUE(reason == RefLanguage::GetValue("The disk is full. Trying again…") ||
                        reason == RefLanguage::GetValue("The disk refuses the save. Trying again…"))
                << reason;
            const Rect plate = Canvas::ScreenRect(Shown("SaveNotice/plate"));
            for (const Button* button : Shown("Win_MainWindow").GetInChildren<Button>()) {
                const Rect rect = Canvas::ScreenRect(button->Owner());
                if (button->Owner().IsShown()) {
                    EXPECT_FALSE(all(lessThan(rect.min, plate.max)) && all(lessThan(plate.min, rect.max)))
                        << button->Owner().Path();
                }
            }
            for (const char* label : {"plate/txtTitle", "plate/txtReason"}) {
                const lapfield::Text& text = Shown(label).Need<lapfield::Text>();
                // Laid out as the game would, to learn the size the text had to shrink to. Less
                // than four fifths of the styled size counts as too small.
                const TextLayout layout(text.GetText(), text.style, text.Owner().LocalRect(), fonts);
                EXPECT_GE(layout.FontSize(), 0.8f * text.style.fontSize) << label;
            }

            // Lifted before the game quits, so that its last save can be written.
            setrlimit(RLIMIT_FSIZE, &limit);
            // It goes once writes have gone on working for a few seconds.
            if (width == SCREENS[0].first && language == SystemLanguage::English) {
                EXPECT_TRUE(realTimeUntil([this] { return !IsShown("SaveNotice"); }));
            }
            Quit();
            // The failed saves have logged errors, which are expected here.
            log.TakeErrors();
        }
    }
    std::signal(SIGXFSZ, handler);
}

TEST_F(HudTest, TheNewCarsLabelFitsUnderItsButtonInEveryLanguageOnEveryDevice) {
    FontAtlas fonts;
    for (const auto& [width, height] : SCREENS) {
        for (const SystemLanguage language :
             {SystemLanguage::English, SystemLanguage::Chinese, SystemLanguage::Korean}) {
            // One label for a new car that is ready and one for a wait of nearly two hours, as the
            // two differ in length.
            for (const float waitSeconds : {0.0f, 7000.0f}) {
                config.size = {width, height};
                config.language = language;
                Seed({{"GET_NEW_SKIN_TIME", waitSeconds}});
                StartWithCars(13);
                Wait(6);

                Canvas::UpdateLayout();
                const lapfield::Text& label = Shown("btnNewCar/txtTime").Need<lapfield::Text>();
                SCOPED_TRACE(fmt::format("\"{}\" at {}x{}", label.GetText(), width, height));
                const Rect rect = Canvas::ScreenRect(label.Owner());
                const Rect button = Canvas::ScreenRect(Shown("TopPanel/btnNewCar"));
                EXPECT_GE(rect.min.x, button.min.x);
                EXPECT_LE(rect.max.x, button.max.x);
                // Eight units of the canvas, turned into pixels of this screen, must stay free at
                // the right edge.
                EXPECT_GE(static_cast<float>(width) - rect.max.x, 8.0f * static_cast<float>(width) / Canvas::WIDTH);
                const TextLayout layout(label.GetText(), label.style, label.Owner().LocalRect(), fonts);
                // A label too long for its box is shrunk, so fitting is not enough: it must also
                // stay readable.
                EXPECT_GE(layout.FontSize(), 22.0f);
                Quit();
            }
        }
    }
}

// Lets a star fly in every world on each screen, once towards the experience bar and once towards
// the level-up button. On each frame, the star's whole width must miss the buttons it is not
// heading for.
TEST_F(HudTest, AStarOfExperienceFliesClearOfEveryButtonIntoTheBarOrTheLevelUpButton) {
    // Every button is out, and the star sets out from above a car at the gate in each world's view.
    const Vec3 payingCar{83.0f, 8.0f, -9.7f};
    // The level-up label is as wide as its language makes it, and the star passes beside it.
    for (const auto& [width, height] : SCREENS) {
        config.size = {width, height};
        for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
            for (const bool isLevelUp : {false, true}) {
                // Languages take turns by world: 0 is English, 1 Chinese, 2 Korean, 3 English
                // again.
                config.language = std::array{SystemLanguage::English, SystemLanguage::Chinese,
                                             SystemLanguage::Korean}[static_cast<std::size_t>(worldID) % 3];
                SCOPED_TRACE(fmt::format("world {} at {}x{}{} in language {}", worldID, width, height,
                                         isLevelUp ? ", level up" : "", static_cast<int>(*config.language)));
                StoredValues save = EverythingBought(worldID);
                save.erase("SUPER_MANAGER_TIME"); // It would open windows.
                Seed(std::move(save));
                // Starts the bar empty, so that the save's own experience does not bring out the
                // level-up button.
                SeedNumber("CURRENT_EXP", 0.0);
                Start();
                // Other windows would lie over the HUD and its buttons.
                for (const std::string& window : Windows()) {
                    if (window != "MainWindow")
                        WindowMgr::Instance().CloseWindow(window);
                }
                if (isLevelUp) {
                    BigNumber plenty(1.0);
                    // A thousand to the power of 100 is 1e300, more than a level could ask for.
                    plenty.Times(ToolMgr::Pow(1000.0, 100));
                    Send::SendMsg<SendType::AddExp>(plenty);
                }
                Wait(2.0); // The buttons slide in, and the laps earn experience.
                // Laps may have filled the bar while the buttons slid in. Raising the level until
                // it is no longer full keeps the level-up button away.
                for (GradeMgr& grade = GradeMgr::Instance(); !isLevelUp && grade.CanGradeUp();)
                    grade.SetCurGrade(grade.CurGrade() + 1); // A higher level asks for more.
                Step();
                ASSERT_EQ(IsShown("TopPanel/Head/btnLevel"), isLevelUp);
                // Noted before the launch, since the new star is found below as the one that is
                // not in this list.
                const std::vector<Object*> before = AllShown("Exp(Clone)");
                Send::SendMsg<SendType::CreateExpEffect>(payingCar);
                Step();

                Canvas::UpdateLayout();
                const std::string target = isLevelUp ? "Head/btnLevel/imgStar" : "Head/levelProgress/imgBG";
                std::vector<std::pair<std::string, Rect>> avoided;
                for (Button* button : Shown("Win_MainWindow").GetInChildren<Button>()) {
                    const Object& owner = button->Owner();
                    // The level-up button is left out because it is where the star may be heading.
                    if (owner.IsShown() && owner.Path().find("btnLevel") == std::string::npos)
                        avoided.emplace_back(owner.Path(), Canvas::ScreenRect(owner));
                }
                if (isLevelUp)
                    avoided.emplace_back("the level-up label", Canvas::ScreenRect(Shown("btnLevel/txtLabel")));
                // A missing button could not be hit, and the test would pass for the wrong reason.
                for (const char* button : GATED_BUTTONS)
                    ASSERT_TRUE(IsShown(button)) << button;
                ASSERT_TRUE(IsShown("Boost/btnBoost"));
                const float pixelsPerUnit = static_cast<float>(width) / Canvas::WIDTH;
                // Laps raise stars of their own under double experience: they are watched too.
                const Object* star = nullptr;
                for (const Object* each : AllShown("Exp(Clone)"))
                    star = std::ranges::count(before, each) == 0 ? each : star;
                ASSERT_TRUE(star);
                // The positions are checked before the step, so the starting point is covered too.
                for (int step = 0; step < 40; ++step, Step()) {
                    for (Object* each : AllShown("Exp(Clone)")) {
                        const auto& particles = each->Need<ParticleSystem>();
                        // Without a particle nothing is seen, and there is no size to ask for.
                        if (particles.ParticleCount() == 0)
                            continue;
                        const Vec2 at = Canvas::WorldToScreen(each->Position());
                        const Vec2 size = particles.ParticleSize(0);
                        // Half of the longer side, in pixels. Growing a button's rectangle by it
                        // lets the star be treated as a point.
                        const float reach = 0.5f * std::max(size.x, size.y) * pixelsPerUnit;
                        for (const auto& [name, rect] : avoided)
                            EXPECT_FALSE(all(lessThan(rect.min - reach, at)) && all(lessThan(at, rect.max + reach)))
                                << "step " << step << " over " << name;
                    }
                }
                // After 40 steps the star has to be within a pixel of its target's centre.
                EXPECT_LT(
                    glm::distance(Canvas::WorldToScreen(star->Position()), Canvas::ScreenRect(Shown(target)).Centre()),
                    1.0f);
                Quit();
            }
        }
    }
}

TEST_F(HudTest, TheCoinsOfARewardPassUnderTheTipThatTeachesTapping) {
    Start();
    ASSERT_TRUE(WaitUntil([this] { return IsShown("ClickTeach/Hand"); }, 5));
    Canvas::UpdateLayout();
    const Rect words = Canvas::ScreenRect(Shown("Hand/Text"));
    const auto tip = [this, &words] {
        const Vec2 size = words.Size();
        // Screen rectangles count upwards from the bottom, picture rows downwards from the top. On
        // a screen 1334 high, an upper edge at 400 becomes row 934.
        const float top = Canvas::ScreenSize().y - words.max.y;
        return GetRenderer()
            .Capture()
            .Cut(static_cast<int>(words.min.x), static_cast<int>(top), static_cast<int>(size.x),
                 static_cast<int>(size.y))
            .pixels;
    };
    // The reference: the pixels around the words before there are coins.
    const auto alone = tip();

    ParticleMgr::Instance().CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
    int covered = 0;
    // Counts the frames on which a pixel in that area differs. It also requires that nothing else
    // there moves, so the words must look the same throughout the 80 frames.
    for (int frame = 0; frame < 80; ++frame, Step())
        covered += tip() != alone;
    EXPECT_EQ(covered, 0);
}

} // namespace
} // namespace lapfield
