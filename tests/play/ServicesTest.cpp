/*
 * Checks the services around the game: event reports, video and interstitial ads, the rating
 * prompt, the store and the restoring of purchases. The tests drive the managers directly or
 * through messages and taps, then read windows, stored values, logs and recorded events. Many work
 * close to a time limit, looking just before it and just after, so their waits belong together and
 * cannot be changed one by one.
 */
#include "engine/ui/Canvas.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"
#include "framework/time/TimeMgr.h"
#include "services/ads/Admanager.h"
#include "services/host/RateMgr.h"
#include "services/store/PurchMgr.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public PlayTest {
protected:
    // The reward callback adds to `rewards`, which lets a test tell an ad that was shown from one
    // that paid.
    void WatchVideo() {
        Admanager::Instance().ShowReward(BonusType::Spin, [this] { ++rewards; });
        Step(2);
    }

    // GoogleTest builds a new fixture for each test, so the count starts at 0 without a reset.
    int rewards = 0;
};

TEST_F(ServicesTest, AFirstStartReportsTheDayInOrderAndASecondDoesNot) {
    // `seen` lives in the lambda and keeps its value between calls, which is why the lambda is
    // `mutable`. A second call therefore returns just the events reported since the first.
    auto takeNewEvents = [this, seen = std::size_t{0}]() mutable {
        std::vector<std::string> lines;
        for (const std::vector<ReportedEvent> events = Events(); seen < events.size(); ++seen) {
            const ReportedEvent& event = events[seen];
            if (event.name != "level" && event.name != "JoinPanel")
                lines.push_back(fmt::format("{} {} {}", EnumName(event.to), event.name, event.label.value_or("-")));
        }
        return lines;
    };
    Start();
    EXPECT_THAT(takeNewEvents(),
                ElementsAre("Attribution APP_START -", HasSubstr("Engine"), "Analytics Init INIT0",
                            "Attribution Init -", "Analytics IPU_RewardVideo INIT0", "Analytics IPU_Interstitial INIT0",
                            "Attribution IPU_RewardVideo -", "Attribution IPU_Interstitial -"));
    // After the restart, the first-day events must be missing, not merely come later, since
    // `ElementsAre` accepts no extra entries.
    Restart(60);
    EXPECT_THAT(takeNewEvents(), ElementsAre("Attribution APP_START -", HasSubstr("Engine")));
}

TEST_F(ServicesTest, TheHouseAdCoversTheGameCountsDownAndRewards) {
    Start();
    Open("RateWindow");
    Wait(1);
    WatchVideo();
    // The button lies under the ad, so this tap must not reach it; the window is still open when
    // checked below.
    Tap("Win_RateWindow/Root/btnSure");
    Wait(4.5);
    EXPECT_TRUE(IsOpen("RateWindow"));
    EXPECT_EQ(Text("HouseAd/countdown/txtTime"), "1");
    EXPECT_EQ(rewards, 0);

    // The ad lasts about 5 s: it still shows 1 after 4.5 s and has to be gone by 5.2 s. The reward
    // comes at the end, not at the start.
    ASSERT_TRUE(WaitUntil([this] { return !IsShown("HouseAd"); }, 0.7));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Events("w_ad_imp").size(), 2u);
    Step(2);
    EXPECT_TRUE(Admanager::Instance().IsRewardADReady());
}

TEST_F(ServicesTest, AHouseAdClosedEarlyPaysNothing) {
    Start();
    Wait(1);
    WatchVideo();
    Tap("HouseAd/btnClose");
    EXPECT_FALSE(IsShown("HouseAd"));
    // Waits longer than a full ad would have run, so that a payment left pending by the early
    // close would be seen.
    Wait(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Admanager::Instance().IsRewardADReady());
}

TEST_F(ServicesTest, WithoutAdsAVideoFailsToShowAndPaysNothing) {
    config.noAds = true;
    Start();
    Wait(1);
    EXPECT_FALSE(Admanager::Instance().IsRewardADReady());
    WatchVideo();
    EXPECT_FALSE(IsShown("HouseAd"));
    Wait(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(log.Count("【HandleOnRewardFailed】"), 1);
}

TEST_F(ServicesTest, AnInterstitialRunsThreeSeconds) {
    Seed({{"RateCountKey", std::int64_t{1}}});
    SetRemoteValues(R"("interstitials_time": 1)");
    Start();
    // The wait is longer than the `interstitials_time` of 1 set above and precedes the request.
    Wait(2);
    Admanager::Instance().ShowInterAD("fly_close");
    // Still there after 2.9 s and gone by 3.3 s, which brackets the three seconds.
    Wait(2.9);
    EXPECT_TRUE(IsShown("HouseAd"));
    Wait(0.4);
    EXPECT_FALSE(IsShown("HouseAd"));
}

TEST_F(ServicesTest, BrokenSettingsAreReportedAndTheBuiltInValuesHold) {
    // One file is empty, the other opens a YAML list and does not close it; both must lead to the
    // same error and leave the game running.
    for (const char* settings : {"", "rateUrl: [oops"}) {
        assets.Write("settings.yaml", settings);
        Start();
        Wait(6);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("settings.yaml is missing or malformed")));
        // The shipped document turns this value on, so finding the default shows that no remote
        // values took its place.
        EXPECT_EQ(JsonMgr::Instance().CurJsonInfo().ultra_enable, JsonInfo{}.ultra_enable);
        Quit();
    }
}

TEST_F(ServicesTest, TheRatePromptComesAtMostEveryTwoHoursAndLeadsToTheStore) {
    Start();
    RateMgr::Instance().OpenRate();
    const std::int64_t shownAt = TimeMgr::Instance().GetTimeStamp();
    EXPECT_EQ(StoredText("LastRateTimeKey"), std::to_string(shownAt));
    Tap("Win_RateWindow/Root/btnClose");
    EXPECT_FALSE(IsOpen("RateWindow"));
    EXPECT_THAT(recorded.openedUrls, IsEmpty());

    Restart();
    // Subtracts what has already passed since the prompt: if 3 s have gone by, it skips 7196 s.
    // The first try thus falls at 7199 s, one second short of two hours, and the second, after
    // `Wait(1)`, at 7200 s.
    Away(shownAt + 7199 - TimeMgr::Instance().GetTimeStamp());
    RateMgr::Instance().OpenRate();
    EXPECT_FALSE(IsOpen("RateWindow"));
    Wait(1);
    RateMgr::Instance().OpenRate();
    EXPECT_EQ(StoredInt("RateCountKey"), 2);

    Tap("Win_RateWindow/Root/btnSure");
    EXPECT_FALSE(IsOpen("RateWindow"));
    EXPECT_THAT(recorded.openedUrls, ElementsAre(HasSubstr("com.morvix.lapfield")));
    EXPECT_EQ(StoredInt("HasRating"), 1);
}

TEST_F(ServicesTest, TheStoreListsItsProductsOnceAndShowsTheLastWithoutAScroll) {
    Start();
    Open("PurchWindow");
    // Sent while the window is open, to make it refresh. The list must still hold five items
    // afterwards, not ten.
    Send::SendMsg<SendType::PurchaseSuccess>();
    EXPECT_EQ(AllShown("Win_PurchWindow/Root/SR/content/item").size(), 5u);
    EXPECT_TRUE(Text("Win_PurchWindow/Root/SR/content/item/txtDes[4]").starts_with("3000 Diamonds\n"));
    Drag({0.4f, 0.6f}, {0.4f, 0.3f});
    // The layout has to be brought up to date before the rectangles are read, or they could
    // describe the state before the drag.
    Canvas::UpdateLayout();
    const Rect view = Canvas::ScreenRect(Shown("Win_PurchWindow/Root/SR"));
    const Rect last = Canvas::ScreenRect(Shown("Win_PurchWindow/Root/SR/content/item[4]"));
    EXPECT_TRUE(view.Contains(last.min) && view.Contains(last.max));
    // The content did not move under the drag, so the last item is visible because everything
    // fits.
    EXPECT_EQ(Shown("Win_PurchWindow/Root/SR/content").AnchoredPosition().y, 0.0f);
}

TEST_F(ServicesTest, APurchaseIsOverWhenItsEventIsLoggedByName) {
    Start();
    PurchMgr::Instance().SetIsPurchase(true);
    // The message alone has to end the purchase; the test does not touch the flag again after
    // setting it.
    Send::SendMsg<SendType::LogPurchEvent>("purchase_diamond_3000");
    EXPECT_FALSE(PurchMgr::Instance().IsPurchase());
}

TEST_F(ServicesTest, RestoringWaitsForItsResultOrTenSeconds) {
    const std::string_view text = "Win_RestoreTipWindow/Root/BG/txtDes";
    const std::string_view button = "Win_RestoreTipWindow/Root/btnSure";
    Start();
    Open("RestoreTipWindow");
    Wait(5);
    Send::SendMsg<SendType::PurchaseRestoreResult>(false);
    EXPECT_EQ(Text(text), "No purchase found.\nPlease check your Apple ID.");
    Tap(button);

    Open("RestoreTipWindow");
    // The window was open for 5 s before. If that time were carried over, the button would already
    // be showing here.
    Wait(9.9);
    EXPECT_FALSE(IsShown(button));
    Wait(0.2);
    EXPECT_TRUE(IsShown(button));
    // Running out of time releases the button but does not claim a result, so the text stays as it
    // was.
    EXPECT_EQ(Text(text), "Waiting for server...");
}

} // namespace
} // namespace lapfield
