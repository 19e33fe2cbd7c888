/*
 * Checks small helpers that share little state: time texts, random draws, curves, colours, asset
 * loaders, stored flags, sound and event reporting. Most are called directly and judged by their
 * result and the log. Sounds, haptics and events are read back from the lists that the fake device
 * keeps, where order counts as well.
 */
#include "engine/ui/Image.h"
#include "framework/analytics/AttributionMgr.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/storage/LocalAssetMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using ToolsTest = EngineTest;

TEST_F(ToolsTest, TimeTextsRoundUpAndDropWhatDoesNotFit) {
    using namespace ToolMgr;
    // Seconds are rounded up first, so 59.01 becomes 60 and 3599.5 becomes a full hour, which
    // minutes and seconds cannot show. With an end text, the two largest fitting units are chosen:
    // 3599 gives minutes and seconds, 86399 hours and minutes, and 90000, which is 25 hours, one
    // day and one hour.
    const std::pair<std::string, const char*> cases[] = {
        {FormatTime(59.01f), "01:00"},
        {FormatTime(3599.5f), "00:00"},
        {FormatTime(-5.0f), "00:00"},
        {FormatTime(std::nanf("")), "00:00"},
        {Format3LengthTime(3725.0f), "01:02:05"},
        {Format3LengthTime(86400.0f), "00:00:00"},
        {FormatTime(0.0f, "over"), "over"},
        {FormatTime(3599.0f, "over"), "59:59"},
        {FormatTime(86399.0f, "over"), "23:59"},
        {FormatTime(90000.0f, "over"), "01:01"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(ToolsTest, AWeightedDrawNeverPicksAWeightOfZero) {
    std::array<int, 4> drawn{};
    for (int i = 0; i < 2000; ++i)
        ++drawn.at(ToolMgr::Probability({0, 1, 3, 0}));
    EXPECT_EQ(drawn[0] + drawn[3], 0);
    // Weight 1 of 4 in 2000 draws gives 500, and 60 is about three standard deviations.
    EXPECT_NEAR(drawn[1], 500, 60);
    // With no weight at all there is nothing to pick, and -1 says so; callers must not use it as
    // an index.
    EXPECT_EQ(ToolMgr::Probability(std::vector{0, 0}), -1);
}

TEST_F(ToolsTest, PowersAndCurves) {
    EXPECT_EQ(ToolMgr::Pow(1000, 3), 1e9);
    // A negative exponent gives 1, not a fraction.
    EXPECT_EQ(ToolMgr::Pow(5, -2), 1);
    const std::vector<Vec3> curve = ToolMgr::Bezier({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, 10);
    ASSERT_EQ(curve.size(), 10U);
    // Index 5 of 10 is the curve at one half: 0.5 * (5, 10) + 0.25 * (10, 0) = (5, 5). The last
    // point is the end itself, not the curve at 0.9, so a path always arrives.
    EXPECT_EQ(curve[5], Vec3(5, 5, 0));
    EXPECT_EQ(curve[9], Vec3(10, 0, 0));
}

TEST_F(ToolsTest, ColoursAreRedGreenBlueAndAnAlphaThatDefaultsToOpaque) {
    // AB is 171 and 33 is 51, a fifth of 255. A leading # is not accepted; like a wrong digit, it
    // gives the default colour and one error.
    const std::pair<const char*, Color> cases[] = {
        {"FFAB00FF", Color{1.0f, 171.0f / 255.0f, 0.0f, 1.0f}},
        {"00000033", Color{0.0f, 0.0f, 0.0f, 0.2f}},
        {"000000", Color{0.0f, 0.0f, 0.0f, 1.0f}},
        {"#FFAB00", Color()},
        {"GG0000", Color()},
    };
    for (const auto& [hex, colour] : cases)
        EXPECT_EQ(ToolMgr::HexToColor(hex), colour) << hex;
    EXPECT_EQ(log.TakeErrors().size(), 2U);
}

TEST_F(ToolsTest, AMissingSpriteIsLoggedAndClearsTheImage) {
    auto& image = Build("{size: 10, Image: {}}").Need<Image>();
    ToolMgr::SetSprite(image, "btnClose", "UI", true);
    // The last argument makes the object take the sprite's own size, 88 instead of 10.
    EXPECT_EQ(image.Owner().LocalRect().Size(), Vec2(88));
    ToolMgr::SetSprite(image, "nothing");
    EXPECT_EQ(image.GetSprite(), nullptr);
    // No atlas was named in the failing call, so the message shows that UI is the default.
    EXPECT_THAT(log.TakeErrors(), testing::Contains("setsprite is nullUI/nothing"));
}

TEST_F(ToolsTest, EachLoaderNamesTheAssetThatIsMissing) {
    const LocalAssetMgr& loader = LocalAssetMgr::Instance();
    EXPECT_EQ(loader.Load_UISprite("UI", "btnGone"), nullptr);
    EXPECT_EQ(loader.Load_Material("Chrome"), nullptr);
    EXPECT_EQ(loader.Load_Music("Horn"), std::nullopt);
    EXPECT_EQ(loader.Load_Template("Env/Tower"), nullptr);
    EXPECT_EQ(loader.Load_UITemplate("Frame"), nullptr);
    // Each message carries the full path that was tried, with the folder the loader puts before
    // the name.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Load_UISprite: sprite = Atlas/UI/btnGone, failed!",
                            "Failed Load_Material from Materials/Chrome", "Failed Load_Music from Sound/Horn",
                            "Failed Load_Template from Templates/Env/Tower",
                            "Failed Load_UITemplate from ui/Templates/Frame"));
}

TEST_F(ToolsTest, OnlyAOneIsATrueFlagAndAnEnumerationKeysByName) {
    // Written under the enumerator and read under its name, so renaming an enumerator would lose
    // the stored value.
    LocalSave::SetInt(SoundType::Cost, 2);
    EXPECT_EQ(LocalSave::GetInt("Cost"), 2);
    // The default applies only to a missing key. A stored 2 is false even though the default is
    // true.
    EXPECT_FALSE(LocalSave::GetBool("Cost", true));
    EXPECT_TRUE(LocalSave::GetBool("missing", true));
}

TEST_F(ToolsTest, EachSoundPlaysAtMostTenTimesASecondAndOnlyWhileSwitchedOn) {
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.PlaySound(SoundType::Click);
    settings.PlaySound(SoundType::Cost);
    settings.PlayVibrate(HapticType::MediumImpact);
    // The clicks come 0.05 and 0.1 seconds after the first: the earlier is dropped and the later
    // plays. Cost sounded right after the first click, so the limit is kept for each sound apart.
    for (int i = 0; i < 2; ++i) {
        Wait(0.05f);
        settings.PlaySound(SoundType::Click);
    }
    settings.SetOpenMusic(false);
    settings.SetOpenVirate(false);
    settings.PlaySound(SoundType::Collect);
    settings.PlayVibrate(HapticType::LightImpact);
    EXPECT_THAT(device.sounds, ElementsAre(EndsWith("Click.wav"), EndsWith("Cost.wav"), EndsWith("Click.wav")));
    EXPECT_THAT(device.haptics, ElementsAre(HapticType::MediumImpact));
}

TEST_F(ToolsTest, AttributionEventsCarryABlankMapExceptTheStart) {
    using enum EventService;
    const EventParams blank{{"", ""}};
    AttributionMgr::Instance().Init();
    GameAnalytics::Instance().Log_Event("plain");
    GameAnalytics::Instance().LogLabelToBoth("unlabelled", std::nullopt);
    GameAnalytics::Instance().Log_Event("level", "4", "Levelkey");
    // Log_Event reaches attribution alone and LogLabelToBoth reaches analytics first. Without a
    // label, only attribution gets the blank map; the third argument of Log_Event names the
    // parameter.
    EXPECT_THAT(device.events,
                ElementsAre(ReportedEvent{Attribution, "APP_START"}, ReportedEvent{Attribution, "plain", {}, blank},
                            ReportedEvent{Analytics, "unlabelled"}, ReportedEvent{Attribution, "unlabelled", {}, blank},
                            ReportedEvent{Attribution, "level", {}, EventParams{{"Levelkey", "4"}}}));
}

} // namespace
} // namespace lapfield
