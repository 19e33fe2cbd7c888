/*
 * Plays the timed bonuses through the HUD: an offer appears, a tap takes it, and the tests read
 * the effect from speed, gold, experience or the time left. The fixture seeds the save in its
 * constructor, and tests add their own seeds before Start, which brings the game up on them.
 * AwaitOffer supplies an offer's label, while OpenBoostWindow and WatchBoost drive the separate
 * boost with its row of points. Bonus timers run on between steps, so the waits are part of what
 * is tested.
 */
#include "economy/currency/CurrencyMgr.h"
#include "economy/hud/MainWindow.h"
#include "economy/level/GradeMgr.h"
#include "engine/ui/Image.h"
#include "features/bonuses/BonusMgr.h"
#include "support/Heard.h"
#include "support/WorldTest.h"
#include "world/cars/CarMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* OFFER = "Bonus/itemView";
constexpr double AD_TIME = 5.3;

class BonusTest : public WorldTest {
protected:
    /// With the boost button revealed, and nothing else coming up over the HUD.
    BonusTest() {
        Seed({{"BottomCarData0", 8}, {"Teach_Index", 3}});
        SetRemoteValues(R"("free_fly_min_frequency": 9999, "free_fly_max_frequency": 9999)");
    }

    /// Its label.
    std::string AwaitOffer() {
        // Gives an offer up to 66 seconds to come. The further 0.4 seconds let it settle before
        // the label is read.
        EXPECT_TRUE(WaitUntil([this] { return IsShown(OFFER); }, 66));
        Wait(0.4);
        return Text("imgDes/txtDes");
    }

    // Needs the boost window open already and leaves it open, so calls can follow one another. The
    // wait outlasts the ad by half a second, giving the reward window time to appear.
    void WatchBoost() {
        Tap("Win_BonusWindow/Root/btnAD");
        Wait(AD_TIME + 0.5);
        EXPECT_EQ(Text("Win_RewardTipWindow/Root/content/txtDes"), "Boost Up!");
        Tap("Win_RewardTipWindow/Root/btnSure");
        Wait(0.5);
    }

    void OpenBoostWindow() {
        Wait(1);
        Tap("btnBoost");
        Wait(0.5);
    }

    std::ptrdiff_t LitPoints() {
        // A point counts as lit when its colour has more red than blue, so this checks what the
        // player sees and not the stored count.
        return std::ranges::count_if(Shown("Des/Point").GetInChildren<Image>(),
                                     [](const Image* point) { return point->color.r > point->color.b; });
    }

    static float TimeLeft(BonusType type) { return BonusMgr::Instance().GetBonusInfo(type)->BonusTime(); }
    static double Exp() { return BigNumber(GradeMgr::Instance().CurExp()).TurnToDoble(); }
};

TEST_F(BonusTest, TheFirstOfferIsFreeWaitsForItsTapAndDoublesTheSpeedForThirtySeconds) {
    Start();
    const float speed = CarMgr::Instance().GetGlobalSpeed(0);
    EXPECT_EQ(AwaitOffer(), "Speed x2");
    // An offer that needs an ad is gone after 15 seconds in the next test; the free one must still
    // be there after 20.
    Wait(20);
    EXPECT_TRUE(IsShown("itemView/hand"));
    EXPECT_FALSE(IsShown("imgDes/Image"));
    EXPECT_EQ(Shown("TopPanel/Boost").AnchoredPosition().y, -210.0f);

    Tap(OFFER);
    // The second tap must change nothing: the speed below is twice the starting speed, not four
    // times.
    Tap(OFFER);
    Wait(1);
    EXPECT_EQ(CarMgr::Instance().GetGlobalSpeed(0), 2 * speed);
    EXPECT_EQ(StoredInt("Free_Bonus_Key"), 1);
    EXPECT_EQ(Shown("TopPanel/Boost").AnchoredPosition().y, -10.0f);
    EXPECT_TRUE(IsShown("PS_Speed"));
    EXPECT_TRUE(WaitUntil([this] { return IsShown("Car/Nitro"); }, 15));

    const float left = TimeLeft(BonusType::DoubleSpeed);
    // The time left has to survive the restart, neither refilled nor used up while the game was
    // away. Waiting out that remainder then brings the old speed back.
    Restart(3600);
    EXPECT_NEAR(TimeLeft(BonusType::DoubleSpeed), left, 0.2f);
    Wait(left + 0.2);
    EXPECT_EQ(CarMgr::Instance().GetGlobalSpeed(0), speed);
    EXPECT_FALSE(IsShown("PS_Speed"));
}

TEST_F(BonusTest, PaidOffersTakeTurnsRunOutAndPayOnlyForAWholeAd) {
    // A stored Free_Bonus_Key of 1 means the free offer has been used, so offers here show the ad
    // picture and need a whole ad.
    Seed({{"Free_Bonus_Key", 1}, {"Bonus_Index", 7}});
    Start();
    EXPECT_EQ(AwaitOffer(), "Gold x2");
    EXPECT_TRUE(IsShown("imgDes/Image"));
    Tap(OFFER);
    Wait(1);
    Tap("HouseAd/btnClose");
    // Longer than a full ad, so a reward that came late despite the early close would show up
    // here.
    Wait(15);
    EXPECT_FALSE(BonusMgr::Instance().IsGlobalUp(BonusType::DoubleGold));

    EXPECT_EQ(AwaitOffer(), "Exp x2");
    Tap(OFFER);
    Wait(AD_TIME);
    EXPECT_NEAR(TimeLeft(BonusType::DoubleExp), 30.0f, 0.5f);
    EXPECT_TRUE(IsShown("FireWork"));

    EXPECT_EQ(AwaitOffer(), "Speed x2");
    EXPECT_FALSE(IsShown("FireWork"));
    Wait(15);
    EXPECT_FALSE(IsShown(OFFER));
}

TEST_F(BonusTest, TheUltraPassTakesAnOfferWithoutAnAd) {
    Seed({{"Free_Bonus_Key", 1}, {"ULTRA_TIME", 500.0}});
    Start();
    AwaitOffer();
    EXPECT_FALSE(IsShown("imgDes/Image"));
    Tap(OFFER);
    // Checked straight after the tap with no wait between, so the bonus cannot have come from an
    // ad.
    EXPECT_TRUE(BonusMgr::Instance().IsGlobalUp(BonusType::DoubleGold));
}

TEST_F(BonusTest, OffersGoOnAfterTheHudWasClosed) {
    const auto closeHudFor = [this](double seconds) {
        WindowMgr::Instance().CloseWindow<MainWindow>();
        Wait(seconds);
        WindowMgr::Instance().OpenWindow<MainWindow>();
        Wait(0.5);
    };
    Start();
    // Longer than the 66 seconds AwaitOffer allows, so an offer has to be ready as soon as the HUD
    // is back. It is the free one, so the tap needs no ad.
    closeHudFor(70);
    Tap(OFFER);
    Wait(1);
    EXPECT_EQ(AwaitOffer(), "Gold x2");
    // Outlasts an offer that needs an ad. It must be gone on return, with the boost button back at
    // -10 instead of the -210 it has beside an offer.
    closeHudFor(20);
    EXPECT_FALSE(IsShown(OFFER));
    EXPECT_EQ(Shown("TopPanel/Boost").AnchoredPosition().y, -10.0f);
}

TEST_F(BonusTest, DoubleGoldTheBoostAndDoubleExperienceMultiplyALap) {
    Seed({{"BonusEarn", 1e9}, {"RewardPermanent", 100.0}, {"BonusExp", 100.0}, {"BonusSpeed", -1e9}});
    Start();
    Heard<SendType::CreateExpEffect> expEffects;
    const double gold = Gold();
    const double exp = Exp();
    // Stops at the first rise in gold, so the differences below cover a single payment: 180 gold
    // and 180 * 3.2 = 576 experience.
    ASSERT_TRUE(WaitUntil([&] { return Gold() > gold; }));
    EXPECT_NEAR(Gold() - gold, 180.0, 0.01);
    EXPECT_NEAR(Exp() - exp, 180.0 * 3.2, 0.01);
    EXPECT_EQ(expEffects.Count(), 1);
    EXPECT_TRUE(IsShown("PS_Gold") && IsShown("Vip") && IsShown("moreCoin(Clone)"));

    for (const BonusType type : {BonusType::DoubleGold, BonusType::DoubleSpeed, BonusType::Spin})
        Send::SendMsg<SendType::RewardBonus>(type);
    // Exact comparison works because no time passes between the messages and the reads.
    EXPECT_EQ(TimeLeft(BonusType::DoubleGold), 1800.0f);
    EXPECT_EQ(TimeLeft(BonusType::DoubleSpeed), 30.0f);
}

TEST_F(BonusTest, TheSixthBoostInARowPaysDiamondsOnce) {
    Start();
    const double diamonds = Diamonds();
    OpenBoostWindow();
    for (int boosts = 1; boosts <= 5; ++boosts) {
        WatchBoost();
        EXPECT_EQ(LitPoints(), boosts);
    }
    // The five lit points must come back from the save, and no diamonds may have been paid yet.
    // The sixth boost then pays 100 and clears the row.
    Restart();
    OpenBoostWindow();
    EXPECT_EQ(LitPoints(), 5);
    EXPECT_EQ(Diamonds(), diamonds);

    WatchBoost();
    EXPECT_EQ(Diamonds(), diamonds + 100);
    EXPECT_EQ(LitPoints(), 0);
    EXPECT_EQ(Text("fill/txtTime").substr(0, 3), "11:");
    EXPECT_EQ(Text("fill/txtTime"), Text("btnBoost/txtTime"));
}

TEST_F(BonusTest, ABoostThatRunsOutEndsTheRun) {
    Seed({{"RewardPermanent", 3.0}, {"BOOST_REWARD_COUNT", 5}});
    Start();
    const double diamonds = Diamonds();
    // Lets the seeded 3 seconds of boost run out. The stored count of 5 must then start over, so
    // the next boost makes it 1 and pays nothing, where an unbroken run would have paid.
    Wait(3.1);
    EXPECT_FALSE(IsShown("btnBoost/txtTime"));
    OpenBoostWindow();
    WatchBoost();
    EXPECT_EQ(StoredInt("BOOST_REWARD_COUNT"), 1);
    EXPECT_EQ(Diamonds(), diamonds);
}

} // namespace
} // namespace lapfield
