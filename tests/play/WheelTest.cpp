/*
 * Plays the prize wheel through its buttons and compares what the player sees with what is paid. A
 * test seeds the save and the prize table before the game starts, opens the wheel, taps a spin,
 * waits out the ad and the turn, and then collects from SpinTipWindow. Several tests quit or
 * restart between these stages, because a prize and the count of ad spins have to outlast an exit.
 * The waits decide which stage a test catches, so they depend on the two times below.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "features/wheel/SpinMgr.h"
#include "framework/windows/WindowMgr.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <set>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Seconds from a tap on the diamond button until the prize can be collected. An ad spin takes
// AD_TIME before that, 5.4 + 3.3 = 8.7 s in all.
constexpr double TURN_TIME = 3.3;
constexpr double AD_TIME = 5.4;

class WheelTest : public WorldTest {
protected:
    // With FIRST_SPIN at 0 the free first spin is already used up. A test that wants it seeds 1
    // over this before Start.
    WheelTest() { Seed({{"Teach_Spin", 1}, {"Teach_Index", 9}, {"FIRST_SPIN", 0}}); }

    /// Each row is "RewardType RewardNum Weight", with tabs.
    void SetPrizes(const std::vector<std::string>& rows) {
        // SpinID counts from 1 but segments count from 0, so the second row is segment 1. A
        // running game keeps its table: call this before Start or Restart.
        std::string table = "Prizes\nSpinID\tRewardType\tRewardNum\tWeight\tDes\n";
        for (std::size_t i = 0; i < rows.size(); ++i)
            table += fmt::format("{}\t{}\t-\n", i + 1, rows[i]);
        assets.Write("refdata/spin.tsv", table);
    }

    void OpenWheel() {
        Wait(0.5);
        Tap("btnSpin");
        Wait(0.5);
    }

    // The path names the window because SpinWindow has a btnClose too.
    void Collect(std::string_view button = "btnSure") {
        Tap(fmt::format("Win_SpinTipWindow/Root/{}", button));
        Wait(0.3);
    }

    // Hides the inherited function to round its result, so that balances can be compared exactly.
    static double Diamonds() { return std::round(PlayTest::Diamonds()); }

    /// The segment whose picture the player sees straight under the pointer, or -1.
    int SegmentAtPointer() {
        const std::vector<Object*> icons = AllShown("imgSpin/reward/item/imgIcon");
        const auto isUnderPointer = [&pointer = Shown("imgPointer")](const Object* icon) {
            // In the pointer's own space an icon counts when it is less than 1 unit off to the
            // side and less than 150 below. A wheel that stops off centre therefore gives -1. The
            // index is also the one used in "item[n]".
            const Vec3 offset = pointer.ToLocal(icon->Position());
            return std::abs(offset.x) < 1.0f && offset.y < 0.0f && offset.y > -150.0f;
        };
        const auto icon = std::ranges::find_if(icons, isUnderPointer);
        return icon == icons.end() ? -1 : static_cast<int>(icon - icons.begin());
    }

    /// Every segment's label, read as it stands on the screen.
    void ExpectLabelsUpright() {
        for (Object* label : AllShown("imgSpin/reward/item/txtCount"))
            EXPECT_GT((label->Rotation() * UP).y, 0.0f) << label->Need<lapfield::Text>().GetText();
    }

    /// Collects, and tells what the player has gained by it, as a segment's picture and label would.
    std::string CollectAndDescribe(std::string_view button) {
        // Both listeners must exist before the tap, as the reward is posted during it.
        const Heard<SendType::RewardBonus, BonusType> bonus;
        const Heard<SendType::AddEarn> laps;
        const double gold = Gold();
        const double diamonds = Diamonds();
        Tap(fmt::format("Win_SpinTipWindow/Root/{}", button));
        std::string gained;
        for (const auto& [type] : bonus.posts) {
            EXPECT_TRUE(BonusMgr::Instance().IsGlobalUp(type));
            gained += std::array{"BonusSpeedBig x2", "BonusGoldBig x2", "BonusEXPBig x2"}.at(static_cast<int>(type));
        }
        if (Diamonds() != diamonds)
            gained += fmt::format("bonusDiamond x{}", Diamonds() - diamonds);
        // A lap that pays during the tap would pass for prize gold, so 45 is taken off for each: a
        // rise of 545 with one lap leaves "icon_Price x500".
        const double lapGold = 45.0 * laps.Count();
        if (const double won = std::round(Gold() - gold - lapGold); won != 0)
            gained += fmt::format("icon_Price x{}", won);
        Wait(0.3);
        return gained;
    }
};

TEST_F(WheelTest, StopsOnThePrizeItPaysFromEverySegmentToEverySegment) {
    SetPrizes({"Diamond\t150\t1", "Speed\t2\t1", "DoubleGold\t2\t1", "Gold\t1\t1", "Exp\t2\t1", "Diamond\t25\t1"});
    SeedDiamonds(900);
    Start();
    OpenWheel();
    ExpectLabelsUpright();

    std::set<std::pair<int, int>> turns;
    // Six segments give 6 * 6 = 36 pairs of start and stop. Chance picks the stops, so the loop
    // ends at the last new pair or after 400 spins.
    for (int spin = 0; spin < 400 && turns.size() < 36; ++spin) {
        CurrencyMgr::Instance().AddGold(SpinMgr::DIAMOND_COST, GoldType::Diamond);
        const int from = SegmentAtPointer();
        Tap("btnPay/btnDiamond");
        Wait(TURN_TIME);
        const int to = SegmentAtPointer();
        ASSERT_NE(to, -1) << "from " << from;
        turns.emplace(from, to);
        ExpectLabelsUpright();

        Object& segment = Shown(fmt::format("imgSpin/reward/item[{}]", to));
        const Sprite* picture = segment.Need<Image>("imgIcon").GetSprite();
        ASSERT_EQ(Shown("content/imgIcon").Need<Image>().GetSprite(), picture);
        // Both buttons of the prize window must pay, so the spins alternate between them.
        ASSERT_EQ(CollectAndDescribe(spin % 2 == 0 ? "btnSure" : "btnClose"),
                  picture->name + " " + segment.Need<lapfield::Text>("txtCount").GetText());
    }
    EXPECT_EQ(turns.size(), 36u);
}

TEST_F(WheelTest, TheFirstSpinIsFreeAndWinsGoldAndTheNextCostsDiamonds) {
    Seed({{"FIRST_SPIN", 1}});
    Start();
    OpenWheel();
    EXPECT_FALSE(IsShown("btnPay/btnAd"));
    EXPECT_TRUE(IsShown("btnDiamond/hand"));
    Tap("btnPay/btnDiamond");
    Wait(TURN_TIME);
    EXPECT_EQ(Text("content/txtDes"), "Earning x500");
    const double gold = Gold();
    Tap("Win_SpinTipWindow/Root/btnSure");
    // The second tap must not pay again.
    Tap("Win_SpinTipWindow/Root/btnSure");
    EXPECT_NEAR(Gold() - gold, 500, 1e-6);

    Restart();
    OpenWheel();
    // One short of the price of 50, so the spin is refused; one more diamond buys it and leaves 0.
    CurrencyMgr::Instance().AddGold(49, GoldType::Diamond);
    Tap("btnPay/btnDiamond");
    Wait(TURN_TIME);
    EXPECT_FALSE(IsOpen("SpinTipWindow"));
    CurrencyMgr::Instance().AddGold(1, GoldType::Diamond);
    Tap("btnPay/btnDiamond");
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(WheelTest, RefusesEveryButtonWhileItTurns) {
    SeedDiamonds(100);
    Start();
    OpenWheel();
    Tap("btnPay/btnDiamond");
    for (const char* button : {"Win_SpinWindow/Root/btnClose", "btnPay/btnDiamond", "btnPay/btnAd"}) {
        Tap(button);
        Wait(0.7);
        EXPECT_TRUE(IsShown("Root/tip")) << button;
    }
    // Three waits of 0.7 s and this one make 2.5 s, so the wheel still turns while the tip has
    // gone.
    Wait(0.4);
    EXPECT_FALSE(IsShown("Root/tip"));
    EXPECT_FALSE(IsShown("HouseAd"));
    EXPECT_TRUE(IsOpen("SpinWindow"));
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(WheelTest, GivesSixAdSpinsADay) {
    Start();
    OpenWheel();
    Tap("btnPay/btnAd");
    Wait(1);
    // An ad closed early gives no spin and uses none up: the loop still starts at (6/6).
    Tap("HouseAd/btnClose");
    for (int left = 6; left > 0; --left) {
        Wait(1);
        ASSERT_EQ(Text("txtFreeCount"), fmt::format("({}/6)", left));
        Tap("btnPay/btnAd");
        Wait(AD_TIME + TURN_TIME);
        Collect();
    }

    Restart();
    OpenWheel();
    EXPECT_EQ(Text("txtFreeCount"), "(0/6)");
    const std::string caption = Text("txtAD");
    EXPECT_THAT(caption, testing::StartsWith("Next Free\n11:5"));
    Tap("btnPay/btnAd");
    Wait(1.5);
    EXPECT_FALSE(IsShown("HouseAd"));
    EXPECT_NE(Text("txtAD"), caption);

    Away(12 * 3600);
    Wait(61);
    EXPECT_EQ(Text("txtFreeCount"), "(6/6)");
    EXPECT_EQ(Text("txtAD"), "Free");
}

TEST_F(WheelTest, PaysAnAdSpinThatFindsTheWheelClosedOrTaken) {
    SetPrizes({"Diamond\t70\t1"});
    Start();
    OpenWheel();
    Tap("btnPay/btnAd");
    WindowMgr::Instance().CloseWindow("SpinWindow");
    // No turn is waited for: with the wheel closed, the prize is ready soon after the ad.
    Wait(AD_TIME + 0.5);
    Collect();
    EXPECT_EQ(Diamonds(), 70);

    OpenWheel();
    Tap("btnPay/btnAd");
    Wait(4);
    // Emitted directly, as the card would catch a tap. This turn lasts from 4 s to about 7.3 s, so
    // the ad ends at 5.4 s with the wheel taken.
    Shown("btnPay/btnDiamond").Need<Button>().onClick.Emit(); // Behind the ad's card.
    Wait(TURN_TIME + 0.5);
    Collect();
    // The 70 from before, less the price, plus both prizes, after a single Collect. The stored
    // count below is of spins used, not left.
    EXPECT_EQ(Diamonds(), 70 - 50 + 70 + 70);
    EXPECT_EQ(StoredInt("DAILY_FREE_COUNT"), 2);
}

TEST_F(WheelTest, TakesNothingWhenNoSegmentHasAWeight) {
    // Weights of zero and below both count as no chance. The 50 diamonds would pay for a spin, so
    // only the weights can stop it.
    SetPrizes({"Diamond\t70\t0", "Gold\t1\t-3"});
    SeedDiamonds(50);
    Start();
    OpenWheel();
    for (const char* button : {"btnPay/btnDiamond", "btnPay/btnAd"}) {
        Tap(button);
        Wait(AD_TIME + TURN_TIME);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("weight"))) << button;
    }
    EXPECT_FALSE(IsOpen("SpinTipWindow"));
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Text("txtFreeCount"), "(6/6)");
}

TEST_F(WheelTest, APrizeOutlastsAnExitAndIsPaidOnce) {
    SetPrizes({"Diamond\t70\t1", "Gold\t1\t0"});
    Seed({{"FIRST_SPIN", 1}});
    SeedDiamonds(50);
    Start();
    // The first row exits with its prize won but not collected, the other two 1.5 s into the turn,
    // so a prize must be stored before the wheel stops. The free spin wins gold although its
    // weight is 0.
    const std::tuple<const char*, double, const char*> spins[] = {
        {"btnPay/btnDiamond", TURN_TIME, "icon_Price x500"},
        {"btnPay/btnDiamond", 1.5, "bonusDiamond x70"},
        {"btnPay/btnAd", AD_TIME + 1.5, "bonusDiamond x70"},
    };
    for (const auto& [button, secondsToExit, prize] : spins) {
        OpenWheel();
        Tap(button);
        Wait(secondsToExit);
        Restart();
        Wait(0.5);
        EXPECT_EQ(CollectAndDescribe("btnSure"), prize);
        // A second start shows that collecting also removed the stored prize.
        Restart();
        ASSERT_FALSE(IsOpen("SpinTipWindow")) << prize;
    }
}

TEST_F(WheelTest, TwoPrizesOfOneSegmentAreBothKeptAcrossAnExit) {
    SetPrizes({"Diamond\t70\t1"});
    SeedDiamonds(50);
    Start();
    OpenWheel();
    Tap("btnPay/btnAd");
    Wait(4);
    Shown("btnPay/btnDiamond").Need<Button>().onClick.Emit(); // Behind the ad's card.
    // Now 5.7 s after the ad began and 1.7 s into the diamond spin's turn. The balance is 50 - 50
    // + 70 = 70 once the ad's prize is collected.
    Wait(AD_TIME - 4 + 0.3);
    Collect(); // The ad's prize, while the diamond spin still turns.
    EXPECT_EQ(Diamonds(), 70);

    Restart();
    Wait(0.5);
    Collect();
    // Both prizes are the same segment, so a store that kept one entry for each segment would lose
    // this second 70.
    EXPECT_EQ(Diamonds(), 140);
    Restart();
    EXPECT_FALSE(IsOpen("SpinTipWindow"));
    EXPECT_EQ(Diamonds(), 140);
}

TEST_F(WheelTest, StopsOnItsPrizeWithATableOfAnyLength) {
    SetPrizes({"Diamond\t10\t-5", "Diamond\t20\t1"});
    SeedDiamonds(100);
    Start();
    OpenWheel();
    Tap("btnPay/btnDiamond");
    Wait(TURN_TIME);
    // The first row's negative weight leaves the second row, segment 1, as the only one that can
    // win.
    EXPECT_EQ(SegmentAtPointer(), 1);
    Collect();

    // One row more than the wheel has segments: the seventh is logged and the wheel keeps six.
    SetPrizes(std::vector<std::string>(7, "Diamond\t10\t1"));
    Restart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prize 7")));
    OpenWheel();
    EXPECT_EQ(AllShown("imgSpin/reward/item").size(), 6u);
}

TEST_F(WheelTest, AStoredCountOfAdSpinsIsHeldToTheDaysSix) {
    Start(); // The first start of a day resets the count.
    // The stored value counts used spins: -9 is held to 0 and leaves six, 99 is held to 6 and
    // leaves none.
    for (const auto& [used, shown] : {std::pair(-9, "(6/6)"), std::pair(99, "(0/6)")}) {
        Quit();
        Seed({{"DAILY_FREE_COUNT", used}});
        Start();
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("The stored DAILY_FREE_COUNT is")));
        OpenWheel();
        EXPECT_EQ(Text("txtFreeCount"), shown);
    }
}

} // namespace
} // namespace lapfield
