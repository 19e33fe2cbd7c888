/*
 * Plays the game by tapping its screen and checks the gold that a flying badge pays. Stored and
 * remote values are set before the start, then a test waits for the badge, taps it, goes through
 * an ad where one is asked for, and accepts the reward. Gold is compared before and after, and
 * since laps go on paying meanwhile, those comparisons allow for one lap. The super manager is
 * driven by hand, frame by frame, so that its gold can be told from that of the laps.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "features/bonuses/BonusMgr.h"
#include "support/WorldTest.h"

namespace lapfield {
namespace {

constexpr const char* BADGE = "btnFlyBonus";
constexpr const char* AD_COLLECT = "Win_FlyConfirmWindow/Root/btnCollect";
constexpr double ONE_LAP = 46.0;

class FlyBonusTest : public WorldTest {
protected:
    FlyBonusTest() { Seed({{"BottomCarData0", 2}, {"Teach_Index", 3}}); }

    // A stored 1 means that the free badge is spent, which the first test finds after its payout.
    // The extra values are pasted behind the first member as they are, so they must begin with a
    // comma.
    void StartWithPaidBadges(const std::string& moreValues = "") {
        Seed({{"Free_Fly_Key", 1}});
        SetRemoteValues(R"("free_fly_enbale": false)" + moreValues);
        Start();
    }

    void AwaitBadge() {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return IsShown(BADGE); }, 46));
        Wait(2);
    }

    void TapBadge() {
        Tap(BADGE);
        Wait(0.6);
    }

    /// The gold that came in meanwhile, to within a lap's.
    double Accept() {
        const double before = Gold();
        // The second tap must pay nothing: 200 paid twice would be 400, far outside the tolerance
        // of 46.
        Tap("Win_FlyWindow/Root/btnSure");
        Tap("Win_FlyWindow/Root/btnSure");
        return Gold() - before;
    }

    /// The gold that the super manager collects in that time.
    double Automate(int seconds) {
        double collected = 0.0;
        for (int step = 0; step < seconds * 60; ++step) {
            // The frame runs before the gold is read, so what its laps earn stays out of the sum.
            Step();
            const double before = Gold();
            BonusMgr::Instance().AutoRunData();
            collected += Gold() - before;
        }
        return collected;
    }
};

TEST_F(FlyBonusTest, TheFirstBadgeIsFreeAndPaysOnce) {
    SetRemoteValues(R"("free_fly_enbale": false)");
    Start();
    AwaitBadge();
    EXPECT_EQ(Text("btnFlyBonus/txtGold"), "+200");
    EXPECT_FALSE(IsShown("imgIcon/imgAD"));
    Wait(3);
    TapBadge();
    EXPECT_NEAR(Accept(), 200.0, ONE_LAP);
    EXPECT_EQ(StoredInt("Free_Fly_Key"), 1);
    EXPECT_EQ(Automate(10), 0.0);
}

TEST_F(FlyBonusTest, APaidBadgePaysWhatItPromisedForAWholeAdAlone) {
    StartWithPaidBadges();
    AwaitBadge();
    EXPECT_EQ(Text("imgAD/txt"), "X5");
    // The manager leaves a badge alone that costs an ad.
    EXPECT_EQ(Automate(5), 0.0);
    TapBadge();
    Tap(AD_COLLECT);
    Wait(1);
    // Closed after about a second, the ad pays nothing and takes the windows and the badge with
    // it.
    Tap("HouseAd/btnClose");
    Wait(1);
    EXPECT_FALSE(IsOpen("FlyWindow") || IsOpen("FlyConfirmWindow") || IsShown(BADGE));

    AwaitBadge();
    TapBadge();
    BonusMgr::SetHasFree(BonusMgr::FREE_FLY_KEY, false); // The next badge is a free one, and worth less.
    // Longer than a badge takes to come, so an offer that followed the next badge would have
    // changed from 500 by now.
    Wait(50);
    EXPECT_EQ(Text("Win_FlyConfirmWindow/Root/img/gold/txtGold"), "500");
    Tap(AD_COLLECT);
    // Long enough for the ad to end by itself, unlike the one closed above.
    Wait(5.8);
    EXPECT_NEAR(Accept(), 500.0, ONE_LAP);
}

TEST_F(FlyBonusTest, TheUltraPassPaysAPaidBadgeWithoutAnAd) {
    Seed({{"ULTRA_TIME", 500.0}});
    StartWithPaidBadges();
    AwaitBadge();
    TapBadge();
    EXPECT_FALSE(IsShown("btnCollect/imgAD"));
    Tap(AD_COLLECT);
    Wait(0.6);
    EXPECT_NEAR(Accept(), 500.0, ONE_LAP);
}

TEST_F(FlyBonusTest, AMultiplierOfZeroShowsNoFactor) {
    StartWithPaidBadges(R"(, "free_fly_multiplier": 0)");
    AwaitBadge();
    EXPECT_EQ(Text("imgAD/txt"), "");
}

TEST_F(FlyBonusTest, NoBadgeComesWithoutAnAd) {
    config.noAds = true;
    Start();
    EXPECT_FALSE(WaitUntil([this] { return IsShown(BADGE); }, 50));
}

TEST_F(FlyBonusTest, ABadgeWaitsForTheHudFliesOnAfterItAndLeavesUntapped) {
    Start();
    CloseHud();
    Wait(50);
    OpenHud();
    // The countdown starts when the HUD opens, not while the badge waits: three seconds later it
    // shows 43.
    Wait(3);
    EXPECT_EQ(Text("ImageTimeBG/txtTime"), "00:43");

    CloseHud();
    Wait(10);
    OpenHud();
    const Vec3 position = Shown(BADGE).Position();
    Wait(2);
    EXPECT_NE(Shown(BADGE).Position(), position);
    // The countdown went on behind the closed HUD: 10 + 2 + 31 seconds use up the 43 that were
    // left.
    Wait(31);
    EXPECT_EQ(Text("ImageTimeBG/txtTime"), "00:00");
    Wait(1.2);
    EXPECT_FALSE(IsShown(BADGE));
    AwaitBadge();
}

TEST_F(FlyBonusTest, OnATallPhoneTheBadgeKeepsClearOfTheEdgesAndTheirButtons) {
    config.size = {1125, 2436};
    Start();
    AwaitBadge();
    for (int second = 0; second < 40; ++second) {
        const Rect badge = Canvas::ScreenRect(Shown(BADGE));
        ASSERT_GT(badge.min.x, 150.0f);
        ASSERT_LT(badge.max.x, 975.0f);
        Wait(1);
    }
}

/// Where a pill of the scene is seen, in the screen's pixels as the canvas gives them.
Rect SeenRect(const Object& pill) {
    const Rect local = pill.LocalRect();
    const auto seen = [&pill](float x, float y) {
        return Vec2(Camera::Main()->WorldToScreen(pill.ToWorld({x, y, 0})));
    };
    Rect bounds{seen(local.min.x, local.min.y), seen(local.min.x, local.min.y)};
    for (const Vec2 point :
         {seen(local.max.x, local.min.y), seen(local.min.x, local.max.y), seen(local.max.x, local.max.y)})
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return all(lessThan(a.min, b.max)) && all(lessThan(b.min, a.max));
}

TEST_F(FlyBonusTest, TheBadgeKeepsItsAmountOffItsTimerAndHoversClearOfTheStationsCounters) {
    for (const auto& [width, height] : {std::pair(750, 1334), std::pair(1125, 2436), std::pair(1536, 2048)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        config.size = {width, height};
        Start();
        AwaitBadge();

        // Both lean alike, so the timer's own space shows them as the player reads them.
        Object& timer = Shown("btnFlyBonus/ImageTimeBG");
        Object& amount = Shown("btnFlyBonus/txtGold");
        const Rect amountRect = amount.LocalRect();
        // The lower edge of the amount, taken from its own space through the world into the
        // timer's.
        const float amountBottom = timer.ToLocal(amount.ToWorld({0.0f, amountRect.min.y, 0.0f})).y;
        EXPECT_GT(amountBottom, timer.LocalRect().max.y + 4.0f);

        Vec3 last = Shown(BADGE).Position();
        // 160 samples of a quarter second cover 40 seconds, and the loop ends early if the badge
        // leaves.
        for (int sample = 0; sample < 160 && IsShown(BADGE); ++sample) {
            Wait(0.25);
            const Vec3 now = Shown(BADGE).Position();
            if (std::exchange(last, now) != now)
                continue; // Only on the way from one place to the next may it pass over them.
            for (const char* sign : {"carSign/pill", "humanSign/pill"})
                ASSERT_FALSE(Overlap(Canvas::ScreenRect(Shown(BADGE)), SeenRect(Shown(sign)))) << sign << " " << sample;
        }
        Quit();
    }
}

TEST_F(FlyBonusTest, TheSuperManagerCollectsAFreeBadgeOnceEvenBehindTheShowroom) {
    SetRemoteValues(R"("free_fly_probability": 1)");
    Start();
    AwaitBadge();
    // The manager gives the player a while to tap: nothing in the first second, the gold within
    // the next two.
    EXPECT_EQ(Automate(1), 0.0);
    EXPECT_NEAR(Automate(2), 200.0, 0.01);
    EXPECT_FALSE(IsShown(BADGE));

    AwaitBadge();
    CloseHud();
    // One payment in twenty seconds, though the badge is out of sight. Laps are not in this sum,
    // hence the narrow tolerance.
    EXPECT_NEAR(Automate(20), 200.0, 0.01);
    OpenHud();
    EXPECT_FALSE(IsShown(BADGE));
    AwaitBadge();
}

TEST_F(FlyBonusTest, TheGoldOfAWatchedAdOutlastsAnExitAndIsPaidOnce) {
    StartWithPaidBadges();
    AwaitBadge();
    TapBadge();
    Tap(AD_COLLECT);
    Wait(5.8);
    // The ad is over but the gold is not yet accepted, so the claim has to come back from the
    // save. After the second restart it must be gone.
    Restart();
    Wait(0.6);
    EXPECT_NEAR(Accept(), 500.0, ONE_LAP);
    Restart();
    EXPECT_FALSE(IsOpen("FlyWindow"));
}

} // namespace
} // namespace lapfield
