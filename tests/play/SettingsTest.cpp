/*
 * Covers the settings window and the seven-day sign-in ladder that shares it as a second tab.
 * `SettingsTest` supplies the way into the window, and `SignInTest` builds on it with helpers that
 * collect a day's reward and compare what the player owned before and after. The calendar tests
 * move the clock by restarting or by being away, so the order of leaving, waiting and reopening
 * matters.
 */
#include "engine/effects/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/sign_in/RefSign.h"
#include "features/skins/SkinInfo.h"
#include "framework/core/AppSettings.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int64_t DAY = 86'400;

class SettingsTest : public WorldTest {
protected:
    SettingsTest() { Seed({{"Teach_Index", 9}}); }

    void OpenSettings() {
        Wait(0.5);
        // After a long absence this window lies over the main one and has to be closed before the
        // settings button can be used.
        if (IsOpen("CollectWindow")) { // The earnings of the time away.
            Wait(1);
            Tap("Win_CollectWindow/Root/btnClose");
            Wait(0.3);
        }
        Tap("Head/btnSetting");
        Wait(0.5);
        // The exact list also proves that no other window was left open, which could otherwise
        // take the taps that follow.
        EXPECT_THAT(Windows(), ElementsAre("MainWindow", "SettingWindow"));
    }
};

TEST_F(SettingsTest, TheSwitchesFlipAndAreRemembered) {
    Start();
    OpenSettings();
    // Gathers text, icon and knob position into one string, so that a switch which updates just
    // one of the three is noticed.
    const auto look = [this](const std::string& row) {
        return fmt::format("{} {} {}", Text(row + "/txtDes"), Shown(row + "/imgIcon").Need<Image>().GetSprite()->name,
                           Shown(row + "/imgChoose/imgPoint").AnchoredPosition().x);
    };
    // Drops what was played on the way here, so that the list holds only what follows the tap.
    recorded.sounds.clear();
    Tap("btnSound");
    Wait(0.3);
    EXPECT_EQ(look("btnSound"), "Sound: OFF soundOff 20");
    EXPECT_EQ(look("btnVibrate"), "Vibrate: ON vibrateOn -20");
    Tap("btnVibrate");
    // Neither the tap that turned the sound off nor the one on the other switch may be heard.
    EXPECT_TRUE(recorded.sounds.empty());

    Restart();
    OpenSettings();
    EXPECT_EQ(look("btnVibrate"), "Vibrate: OFF vibrateOff 20");
    Tap("btnSound");
    Wait(0.3);
    EXPECT_EQ(look("btnSound"), "Sound: ON soundOn -20");
    // Exactly one click: the tap that turns the sound on is itself heard.
    EXPECT_THAT(recorded.sounds, ElementsAre(HasSubstr("Click")));
    Tap("btnSingleClose");
    EXPECT_FALSE(IsOpen("SettingWindow"));
}

TEST_F(SettingsTest, LeadsToTheRatePromptAndToAPrivacyPageIfThereIsOne) {
    Start();
    OpenSettings();
    Tap("btnPrivacy");
    EXPECT_THAT(recorded.openedUrls, ElementsAre(HasSubstr("privacy")));
    Tap("btnRate");
    EXPECT_TRUE(IsOpen("RateWindow"));

    Restart();
    // Cleared between the restart and the opening, so the button must be decided when the window
    // opens, not earlier.
    AppSettings::Instance().privacyUrl.clear();
    OpenSettings();
    EXPECT_TRUE(IsShown("btnRate"));
    EXPECT_FALSE(IsShown("btnPrivacy"));
}

class SignInTest : public SettingsTest {
protected:
    SignInTest() {
        SeedWorld(0, {.cars = 2}); // One for each skin of the ladder.
        Seed({{"Teach_Skin", 1}});
    }

    // The animation of the settings button is the hint that a reward is waiting.
    bool IsHinting() { return Shown("Head/btnSetting").Need<Animator>().IsEnabled(); }

    /// The diamonds, or the levels of that day's skin.
    std::int64_t Owned(const RefSign& day) {
        // A skin that was never won has no stored level and counts as 0. Diamonds are rounded to
        // whole numbers, so that differences can be compared exactly.
        if (day.SignType == SignType::Skin)
            return StoredInt(fmt::format("New_Skin_Level_{}", day.SkinID)).value_or(0);
        return std::llround(Diamonds());
    }

    /// Through the tip window, and back to the HUD.
    void ExpectCollects(int dayID, int times) {
        const RefSign& day = *RefSign::GetRef(dayID);
        const std::int64_t before = Owned(day);
        Tap(times == 2 ? "Collect/btnCollectDouble" : "Collect/btnCollect");
        ASSERT_TRUE(WaitUntil([this] { return IsOpen("SignTipWindow"); }, 6));
        Wait(0.5);
        EXPECT_FALSE(IsOpen("SettingWindow"));
        // Compares the difference and not the total, because earlier days and the seed may already
        // have left something.
        EXPECT_EQ(Owned(day) - before, day.RewardNum * times);
        EXPECT_THAT(Text("Win_SignTipWindow/Root/img/txtGold"),
                    testing::EndsWith(fmt::format("+{}", day.RewardNum * times)));
        Tap("Win_SignTipWindow/Root/btnSure");
        Wait(0.3);
    }
};

TEST_F(SignInTest, IsASecondTabOnlyWhileSwitchedOn) {
    Start();
    OpenSettings();
    EXPECT_TRUE(IsShown("SignRoot"));
    Tap("mulPage/settingPage");
    EXPECT_TRUE(IsShown("SettingRoot"));
    EXPECT_FALSE(IsShown("SignRoot"));
    Tap("CloseRoot/btnClose");
    // The page was left on the settings tab, but opening it again has to start with the sign-in
    // tab.
    OpenSettings();
    EXPECT_TRUE(IsShown("SignRoot"));

    SetRemoteValues(R"("sign_enable": false)");
    Restart();
    OpenSettings();
    EXPECT_FALSE(IsHinting());
    EXPECT_FALSE(IsShown("mulPage"));
    EXPECT_TRUE(IsShown("SettingRoot"));
}

TEST_F(SignInTest, ClimbsOneDayForEachMidnightAndEndsAfterTheSeventh) {
    Start();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        OpenSettings();
        EXPECT_TRUE(IsHinting());
        EXPECT_EQ(std::ssize(AllShown("imgSigned")), day - 1);
        // Days 1, 4 and 7 take the doubled reward, the others the single one. A failure inside
        // stops the loop, since the later days build on this one.
        ASSERT_NO_FATAL_FAILURE(ExpectCollects(day, day % 3 == 1 ? 2 : 1));
        EXPECT_FALSE(IsHinting());

        OpenSettings();
        EXPECT_FALSE(IsShown("SignRoot/Collect"));
        EXPECT_EQ(IsShown("SignRoot/Tips"), day < 7);
        Tap("CloseRoot/btnClose");
        // Even days end with a restart three days later, odd days pass midnight without one, so
        // both ways to a new day are covered.
        if (day % 2 == 0) {
            Restart(3 * DAY); // Days that are missed are neither skipped nor saved up.
        } else {
            Away(DAY);
            Wait(61);
        }
    }
    OpenSettings();
    EXPECT_FALSE(IsHinting());
    EXPECT_TRUE(IsShown("SignRoot/Done"));
    EXPECT_EQ(AllShown("imgSigned").size(), 7u);
}

TEST_F(SignInTest, TheOpenPageCountsDownToMidnightAndThenOffersTheNextDay) {
    // Moves the clock to half a minute before midnight: 43,200 - 30 = 43,170 s later than the
    // fixture's start.
    config.now += DAY / 2 - 30;
    Seed({{"SignInDay", 1}, {"LAST_SIGNED_TIME", "2025-06-16 00:00:00"}});
    Start();
    OpenSettings();
    Wait(9.4);
    // About 10.4 s have passed, 1 s of it in `OpenSettings`, so 19.6 s remain and are shown
    // rounded up.
    EXPECT_EQ(Text("imgTimeBG/txtTime"), "00:00:20");
    // Allows a minute beyond the 20 s left. The page stays open throughout, so it has to notice
    // midnight by itself.
    ASSERT_TRUE(WaitUntil([this] { return IsShown("SignRoot/Collect"); }, 81));
    ExpectCollects(2, 1);

    // Setting the clock back by a day must not offer the reward again.
    Restart(-DAY);
    OpenSettings();
    EXPECT_FALSE(IsShown("SignRoot/Collect"));
}

TEST_F(SignInTest, ASkinDayWinsItsCarWhileTheShowroomIsHidden) {
    Seed({{"SignInDay", 2}});
    Start();
    OpenSettings();
    // Two days are stored as done, so the third is next; its reward is a skin.
    ExpectCollects(3, 1);
    Wait(6); // The helicopter delivers unseen.
    EXPECT_FALSE(IsShown("SkinRoot(Clone)"));
    EXPECT_THAT(Windows(), ElementsAre("MainWindow"));

    Tap("btnNewCar");
    Wait(1);
    EXPECT_EQ(Text("txtRoot/level"), "Lv 01");
    Tap("Win_SkinWindow/Root/btnBack");
    Wait(1);
    Tap("Win_NewCarWindow/Root/btnSure");
    ASSERT_TRUE(WaitUntil([] { return Car().NewSkinInfo() != nullptr; }));
    // The skin on the car must be the one named in the table's row for day 3, not just any new
    // one.
    EXPECT_EQ(Car().NewSkinInfo()->SkinIndex(), RefSign::GetRef(3)->SkinID);
}

// Covers both ends of the ladder: a negative day with an unreadable date must fall back to day 1
// with a single logged error, and a finished ladder must not run on into another row.
TEST_F(SignInTest, ADamagedDayAndDateStartTheLadderAndAnEighthRowNeverPays) {
    Seed({{"SignInDay", -4}, {"LAST_SIGNED_TIME", "soon"}});
    Start();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    OpenSettings();
    ExpectCollects(1, 1);

    // The first half needs the regular table, so the game is ended before the save and the table
    // are replaced.
    Quit();
    Seed({{"SignInDay", 7}, {"LAST_SIGNED_TIME", "2025-06-01 00:00:00"}});
    // The new table holds just day 8, the one that would follow the seven stored as done, so a
    // ladder that looked only for the next row would offer it.
    assets.Write("refdata/sign.tsv",
                 "notes\nDay\tSignType\tRewardNum\tSkinID\tIconName\tLevel\n8\tDiamond\t20\t0\tdiamond\t1\n");
    Start();
    OpenSettings();
    EXPECT_FALSE(IsHinting() || IsShown("SignRoot/Collect"));
}

} // namespace
} // namespace lapfield
