/*
 * Tests ad loading, rewards, pacing, reporting and the ad button against two fake ad units. The
 * units do nothing by themselves: a test makes them ready and reports their events by hand. Game
 * time moves only through Step and Wait, which makes delays such as the one before a reward
 * testable to fractions of a second. Requests go in through Admanager and AdsHandler, and results
 * are read from the units' counters, the reward counter and the events the device has recorded.
 */
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/Send.h"
#include "framework/storage/LocalSave.h"
#include "services/ads/AdButton.h"
#include "services/ads/Admanager.h"
#include "services/ads/AdsHandler.h"
#include "services/host/MorvixManager.h"
#include "services/host/RateMgr.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        Object::Create("Host").Add<MorvixManager>();
        Step();
        // What setting up the manager reports is dropped, so TakeEvents returns only what the test
        // itself caused.
        device.events.clear();
    }

    void RequestBoost() {
        Admanager::Instance().ShowReward(BonusType::Boost, [this] { ++rewards; });
    }

    static void SetRateCount(int count) {
        LocalSave::SetInt("RateCountKey", count);
        // Init comes after the write, so that the manager takes up the new count.
        RateMgr::Instance().Init();
    }

    /// Offers a loaded interstitial, and tells whether it was shown.
    bool OfferInterstitial() {
        inter.FinishLoading();
        Step();
        // The count adds up over several offers, so only its growth tells whether this one was
        // shown.
        const int before = inter.showCount;
        Admanager::Instance().ShowInterAD("fly_close");
        return inter.showCount > before;
    }

    /// "U" is the analytics service and "A" the attribution service.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        for (const ReportedEvent& event : std::exchange(device.events, {})) {
            std::string line = (event.to == EventService::Analytics ? "U " : "A ") + event.name;
            if (event.label)
                line += " " + *event.label;
            // A parameter with an empty key and value still leaves " =", as in "A Impression_inter
            // =".
            for (const auto& [key, value] : event.params.value_or(EventParams{}))
                line += fmt::format(" {}={}", key, value);
            lines.push_back(line);
        }
        return lines;
    }

    // These stay valid when the game drops an ad, because the unit is then reset in place and not
    // replaced.
    FakeAdUnit& inter = device.ads.interstitial;
    FakeAdUnit& video = device.ads.rewarded;
    int rewards = 0;
};

TEST_F(AdsTest, TheKindsLoadApartAndAWaitingRequestIsNotDoubled) {
    AdsHandler::Instance().LoadRewardAD();
    // The reward load was asked for first, yet by 0.15 s only the interstitial has loaded. The
    // reward load follows by 0.25 s, and just once.
    Wait(0.15f);
    EXPECT_EQ(inter.loadCount, 1);
    EXPECT_EQ(video.loadCount, 0);
    Wait(0.1f);
    EXPECT_EQ(video.loadCount, 1);

    AdsHandler::Instance().LoadRewardAD();
    AdsHandler::Instance().LoadInterAD();
    // This time the reward load goes out at once, and the interstitial's waits its turn behind it.
    EXPECT_EQ(video.loadCount, 2);
    EXPECT_EQ(inter.loadCount, 1);
    Wait(0.5f);
    EXPECT_EQ(inter.loadCount, 2);
}

TEST_F(AdsTest, FailedLoadsAreRetriedWithGrowingWaits) {
    Wait(1.0f);
    for (const double expectedWait : {0.0, 0.0, 3.0, 0.0, 12.0}) {
        const double failedAt = Time::Now();
        const int loads = inter.loadCount;
        // The braces would be a broken format string, so the message must reach the log as plain
        // text.
        inter.Report(AdEvent::FailedToLoad, "no {fill} {0");
        // The limit of 20 s ends the loop when no retry comes.
        while (inter.loadCount == loads && Time::Now() - failedAt < 20.0)
            Step();
        // The fourth failure finds the wait over: its retry is at once, and its 4 s add to the fifth's 8.
        EXPECT_NEAR(Time::Now() - failedAt, expectedWait, 0.1);
    }
    EXPECT_EQ(log.Count("【HandleOnAdFailedToLoad】no {fill} {0"), 5);
}

TEST_F(AdsTest, ARewardReportedTwiceIsPaidAndLoggedOnce) {
    struct Bus : Tracked {
        void OnCheck() { heard += "check "; }
        void OnClose() { heard += "close "; }
        std::string heard;
    } bus;
    Send::RegisterMsg<SendType::CheckADReady>({&bus, &Bus::OnCheck});
    Send::RegisterMsg<SendType::RewardADClose>({&bus, &Bus::OnClose});
    // The price and the unit name come back in the w_ad_imp events below as ecpm and pid.
    video.lineItem = LineItem{AdNetwork::GDT, 12.5f, "unit"};
    video.FinishLoading();
    RequestBoost();
    video.Report(AdEvent::Rewarded);
    video.Report(AdEvent::Rewarded);
    Wait(0.08f);
    // The reward is paid between 0.08 and 0.15 s after the report. The second report falls before
    // the payment and the third after it, and neither may pay again.
    EXPECT_EQ(rewards, 0);
    Wait(0.07f);
    EXPECT_EQ(rewards, 1);
    video.Report(AdEvent::Rewarded);
    Wait(1.0f);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(bus.heard, "check close ");
    const std::string revenue = " w_ad_imp item_id=Boost description=Boost type=2 ecpm=12.5 sdk_name=20 pid=unit";
    // ElementsAre also fixes the order and allows no extra entry, so an event logged twice would
    // fail here.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("U IPU_RewardVideo IPU0", "A IPU_RewardVideo IPU0=IPU0", "U Impression_Video GDT",
                            "A Impression_Video GDT=GDT", "A ad_reward_boost_success =", "A ad_reward_success =",
                            "U ad_reward_boost_success", "U ad_reward_success", "A" + revenue, "U" + revenue));
}

TEST_F(AdsTest, ARequestMadeWhileARewardIsOnItsWayDoesNotTakeItsPlace) {
    RequestBoost();
    video.Report(AdEvent::Rewarded);
    Step();
    // One step after the report the reward is still unpaid, so this request falls into the gap.
    // The payment must still go to the first callback.
    Admanager::Instance().ShowReward(BonusType::Spin, [] { FAIL() << "paid without an ad"; });
    Wait(1.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AVideoThatFailsOrIsClosedEarlyPaysNothingAndIsLoadedAgain) {
    // Gets the first load out of the way, so that the one more counted below comes from the
    // ending.
    Wait(1.0f);
    for (const AdEvent ending : {AdEvent::Closed, AdEvent::RewardFailed}) {
        const int loads = video.loadCount;
        RequestBoost();
        video.Report(ending);
        Wait(1.0f);
        EXPECT_EQ(video.loadCount, loads + 1);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdsTest, AnInterstitialNeedsTheRatePromptAndALoadedAd) {
    // More than the 120 s of pacing have passed, so the refusal comes from the rate count alone.
    Wait(130.0f);
    EXPECT_FALSE(OfferInterstitial());

    SetRateCount(1);
    // The refused offer left the ad loaded, so it is taken away by hand. Asking for an ad that is
    // not there then starts a load and reports nothing.
    inter.isReady = false;
    Admanager::Instance().ShowInterAD("fly_close");
    EXPECT_EQ(inter.loadCount, 2);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    EXPECT_TRUE(OfferInterstitial());
    EXPECT_THAT(TakeEvents(), ElementsAre("U IPU_Interstitial IPU0", "A IPU_Interstitial IPU0=IPU0",
                                          "U Impression_inter", "A Impression_inter ="));
    EXPECT_FALSE(OfferInterstitial());
}

TEST_F(AdsTest, ARewardAClosedInterstitialAndAFocusLossRestartThePacing) {
    SetRateCount(1);
    const std::function<void()> restarts[]{
        [this] {
            RequestBoost();
            video.Report(AdEvent::Rewarded);
        },
        [this] { inter.Report(AdEvent::Closed); },
        [this] { engine->Notify(AppEvent::FocusLost); },
    };
    for (const auto& restart : restarts) {
        // Without a restart, 110 + 119 = 229 s would be enough for an ad, so the refusal below
        // proves that the count began anew. The 2 s after it make 121, just over the 120 needed.
        Wait(110.0f);
        restart();
        Wait(119.0f);
        EXPECT_FALSE(OfferInterstitial());
        Wait(2.0f);
        EXPECT_TRUE(OfferInterstitial());
    }
}

TEST_F(AdsTest, ACallbackThatArrivesAfterQuittingIsDropped) {
    video.FinishLoading();
    // No step lies between the load report and the quit, so whatever the report left for a later
    // frame meets a game that has quit.
    engine->Notify(AppEvent::Quit);
    Wait(1.0f);
    EXPECT_FALSE(video.listener);
    EXPECT_FALSE(Admanager::Instance().IsRewardADReady());
}

TEST_F(AdsTest, AnAdButtonFollowsReadinessOnceItsWindowIsRevealed) {
    Object& window = Build(R"(
CanvasGroup: {}
OpenWinAnim: {winGos: [btnAD]}
children:
  btnAD: {include: ui/Templates/AdButton, AdButton: {readySprite: btnSure}})");
    auto& button = window.Need<AdButton>("btnAD");
    const auto look = [&] {
        Step();
        return window.Need<Image>("btnAD").GetSprite()->name + (window.Need<Button>("btnAD").IsEnabled() ? " on" : "");
    };
    video.FinishLoading();
    // The video is ready from the start, but the button keeps its locked look until the window's
    // opening has got far enough.
    Wait(0.3f);
    EXPECT_EQ(look(), "btnCollectLock");
    Wait(0.3f);
    EXPECT_EQ(look(), "btnSure on");
    // No event is reported here, so the button has to notice the change by asking.
    video.isReady = false;
    EXPECT_EQ(look(), "btnCollectLock");

    // Free, the button works without a video and hides the ad picture; being disallowed below
    // still overrules that.
    button.SetFree(true);
    EXPECT_EQ(look(), "btnSure on");
    EXPECT_FALSE(window.Need("btnAD/imgAD").IsActive());
    button.SetAllowed(false);
    EXPECT_EQ(look(), "btnCollectLock");
}

// An ending is joined with an underscore, and an empty one adds none: "ad_reward_", "boost" and
// "success" give "ad_reward_boost_success". The value 16 has no label, which leaves the key alone.
TEST(BonusDesTest, JoinsTheKeyTheReasonsLabelAndTheEnding) {
    const struct {
        std::string_view key;
        BonusType bonusType;
        std::string_view endDes;
        std::string_view expected;
    } cases[]{
        {"bonus_click_", BonusType::DoubleGold, "", "bonus_click_gold"},
        {"ad_reward_", BonusType::Boost, "success", "ad_reward_boost_success"},
        {"ad_show_", BonusType::CollectOrderReward, "", "ad_show_collect_order_reward"},
        {"ad_show_", BonusType::SuperUpgrade, "", "ad_show_super_upgrade"},
        {"ad_show_", static_cast<BonusType>(16), "", "ad_show_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBonusDes(c.key, c.bonusType, c.endDes), c.expected);
}

} // namespace
} // namespace lapfield
