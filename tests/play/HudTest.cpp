#include "engine/render/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/language/RefLanguage.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/windows/WindowMgr.h"
#include "platform/GameFolders.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Typeface.h"
#include "support/Heard.h"
#include "support/PlayTest.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>

namespace lapfield {
namespace {

constexpr const char* GATED_BUTTONS[] = {"TopPanel/btnNewCar", "btnSpin", "btnWait", "btnWorld",
                                         "BottomPanel/btnOrder"};

constexpr std::pair<int, int> SCREENS[] = {{750, 1334}, {1125, 2436}, {1536, 2048}};

/// Measures letters with the game's own fonts, and draws nothing.
class FontAtlas : public Atlas {
public:
    std::optional<Rect> SpritePicture(const Sprite& /*sprite*/, float /*pixelsWide*/) override { return std::nullopt; }
    std::optional<GlyphPicture> Glyph(char32_t /*letter*/, float /*pixelsPerEm*/, float /*outlineEms*/) override {
        return std::nullopt;
    }
    [[nodiscard]] Vec2 WhiteTexel() const override { return Vec2(0.0f); }
    float Advance(char32_t letter, char32_t next) override { return typeface_.Advance(letter, next); }
    [[nodiscard]] std::uint64_t Generation() const override { return 0; }
    void NoteUses(std::vector<PictureUse>* /*uses*/) override {}
    void Reuse(std::span<const PictureUse> /*uses*/) override {}

private:
    Typeface typeface_;
};

class HudTest : public PlayTest {
protected:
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
    Restart(3600);
    Heard<SendType::NexTeach> passed;
    ASSERT_TRUE(WaitUntil([this] { return IsShown("btnWait"); }, 0.6));
    EXPECT_GT(Shown("btnWait").AnchoredPosition().x, 400.0f);
    Wait(0.7);
    EXPECT_EQ(Shown("btnWait").AnchoredPosition().x, 315.0f);
    EXPECT_EQ(Text("Hand/Text"), "speed up the humans");

    CloseHud();
    OpenHud();
    EXPECT_TRUE(IsShown("btnWait"));
    EXPECT_EQ(passed.Count(), 1);
}

TEST_F(HudTest, StepsThatOpenedWhileTheHudWasClosedRevealTheirButtonsWhenItOpens) {
    StartWithCars(13);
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
    EXPECT_FALSE(TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_ORDER)->HasTeach());

    // As when a slow download ends after the HUD has opened.
    auto& remote = const_cast<JsonInfo&>(JsonMgr::Instance().CurJsonInfo());
    remote.spin_enabled = remote.order_enable = true;
    Send::SendMsg<SendType::JsonFinish>();
    EXPECT_TRUE(IsShown("btnSpin"));
    EXPECT_TRUE(IsShown("BottomPanel/btnOrder"));
}

TEST_F(HudTest, TheWheelsButtonMakesRoomForABonusOfferWhereItsTemplateSays) {
    std::ifstream file(FindAssetFolder() + "/ui/Hud/TopPanel.yaml");
    std::string panel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const auto& [shipped, moved] :
         {std::pair("[-310, 350]", "[-310, 300]"), std::pair("spinDownY: 145", "spinDownY: 90")}) {
        ASSERT_NE(panel.find(shipped), std::string::npos) << shipped;
        panel.replace(panel.find(shipped), std::string_view(shipped).size(), moved);
    }
    assets.Write("ui/Hud/TopPanel.yaml", panel);
    StartWithCars(13);
    Wait(6);
    ASSERT_TRUE(IsShown("btnSpin"));
    EXPECT_EQ(Shown("btnSpin").AnchoredPosition().y, 300.0f);
    for (const auto& [isDown, y] : {std::pair(true, 90.0f), std::pair(false, 300.0f)}) {
        Send::SendMsg<SendType::MoveBoostRoot>(isDown);
        Wait(0.3);
        EXPECT_EQ(Shown("btnSpin").AnchoredPosition().y, y) << isDown;
    }
}

TEST_F(HudTest, ATouchIsForwardedOnceAndOnlyWhileTheHudIsOpen) {
    Start();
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
    Send::SendMsg<SendType::WorldChange>(0);
    EXPECT_FALSE(IsShown("imgRefit(Clone)"));

    launch();
    Wait(0.7);
    EXPECT_EQ(Shown("imgRefit(Clone)").LocalScale().x, 1.0f);
    Wait(0.2);
    EXPECT_FALSE(IsShown("imgRefit(Clone)"));
}

TEST_F(HudTest, TheCountdownTipAndTheRepairButtonComeAndGo) {
    Start();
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
    EXPECT_EQ(Shown("btnRepair").AnchoredPosition().x, 315.0f);

    Send::SendMsg<SendType::UltraTimeChange>(5.0f);
    WindowMgr::Instance().CloseWindow("MainWindow");
    Send::SendMsg<SendType::UltraTimeChange>(0.0f);
    Open("MainWindow");
    EXPECT_FALSE(IsShown("ultraTip"));
}

TEST_F(HudTest, EveryButtonIsOnScreenAndClearOfTheOthersOnEveryDevice) {
    for (const auto& [width, height] : SCREENS) {
        config.size = {width, height};
        StartWithCars(13);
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
            for (const Rect& other : taken)
                EXPECT_FALSE(all(lessThan(rect.min, other.max)) && all(lessThan(other.min, rect.max)));
            taken.push_back(rect);
        }
        EXPECT_GE(taken.size(), 11u);
        Quit();
    }
}

TEST_F(HudTest, SaysThatProgressIsNotSavedOnlyWhileItIsNotAndClearOfTheButtons) {
    FontAtlas fonts;
    const auto realTimeUntil = [this](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            Wait(0.1);
        return condition();
    };
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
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
                const TextLayout layout(text.GetText(), text.style, text.Owner().LocalRect(), fonts);
                EXPECT_GE(layout.FontSize(), 0.8f * text.style.fontSize) << label;
            }

            setrlimit(RLIMIT_FSIZE, &limit);
            // It goes once writes have gone on working for a few seconds.
            if (width == SCREENS[0].first && language == SystemLanguage::English) {
                EXPECT_TRUE(realTimeUntil([this] { return !IsShown("SaveNotice"); }));
            }
            Quit();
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
                EXPECT_GE(static_cast<float>(width) - rect.max.x, 8.0f * static_cast<float>(width) / Canvas::WIDTH);
                const TextLayout layout(label.GetText(), label.style, label.Owner().LocalRect(), fonts);
                EXPECT_GE(layout.FontSize(), 22.0f);
                Quit();
            }
        }
    }
}

TEST_F(HudTest, AStarOfExperienceRisesIntoTheLevelUpButtonWithoutCrossingItsLabel) {
    for (const auto& [width, height] : SCREENS) {
        config.size = {width, height};
        StartWithCars(13);
        Send::SendMsg<SendType::AddExp>(BigNumber(1e6));
        Send::SendMsg<SendType::CreateExpEffect>(Vec3(81.5f, 12.3f, -9.7f)); // Where a lap pays.
        Step();

        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        Canvas::UpdateLayout();
        const Rect label = Canvas::ScreenRect(Shown("btnLevel/txtLabel"));
        const float reach = 30.0f * static_cast<float>(width) / Canvas::WIDTH; // Half the star, in pixels.
        const Object& star = Shown("Exp(Clone)");
        for (int step = 0; step < 40; ++step, Step()) {
            const Vec2 at = Canvas::WorldToScreen(star.Position());
            EXPECT_FALSE(all(lessThan(label.min - reach, at)) && all(lessThan(at, label.max + reach)))
                << "step " << step;
        }
        EXPECT_LT(glm::distance(Canvas::WorldToScreen(star.Position()),
                                Canvas::ScreenRect(Shown("btnLevel/imgStar")).Centre()),
                  1.0f);
        Quit();
    }
}

TEST_F(HudTest, TheCoinsOfARewardPassUnderTheTipThatTeachesTapping) {
    Start();
    ASSERT_TRUE(WaitUntil([this] { return IsShown("ClickTeach/Hand"); }, 5));
    Canvas::UpdateLayout();
    const Rect words = Canvas::ScreenRect(Shown("Hand/Text"));
    const auto tip = [this, &words] {
        const Vec2 size = words.Size();
        const float top = Canvas::ScreenSize().y - words.max.y;
        return GetRenderer()
            .Capture()
            .Cut(static_cast<int>(words.min.x), static_cast<int>(top), static_cast<int>(size.x),
                 static_cast<int>(size.y))
            .pixels;
    };
    const auto alone = tip();

    ParticleMgr::Instance().CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
    int covered = 0;
    for (int frame = 0; frame < 80; ++frame, Step())
        covered += tip() != alone;
    EXPECT_EQ(covered, 0);
}

} // namespace
} // namespace lapfield
