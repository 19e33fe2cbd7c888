/*
 * Runs the remote configuration against a fake device whose reply each test chooses. Start
 * restarts the game and calls Init, and Serve also steps until the reply has been handled. The
 * tests then compare three results: the values in CurJsonInfo, the copies in LocalSave that feed
 * the next start, and the JsonFinish message, which comes with a good document or else at the
 * time-out. The choice of an A/B test is kept in LocalSave too and outlives restarts.
 */
#include "framework/remote/JsonMgr.h"

#include "framework/core/AppOptions.h"
#include "framework/core/AppSettings.h"
#include "framework/remote/RemoteValues.h"
#include "framework/storage/LocalSave.h"
#include "support/BusWatch.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class JsonMgrTest : public EngineTest {
protected:
    static const JsonInfo& Values() { return JsonMgr::Instance().CurJsonInfo(); }
    static std::string Cached(const std::string& field) {
        return LocalSave::GetString("JSON_SAVE_KEY_DefaultValues." + field);
    }

    /// Starts the game anew; without a body the server never answers.
    void Start(std::optional<HttpReply> reply) {
        // The order matters: the reply and the watch must be in place before Init, which may
        // request and finish at once, and the list of addresses is emptied so that counts cover
        // this start alone.
        Restart();
        device.reply = std::move(reply);
        device.requestedUrls.clear();
        finishes.emplace();
        JsonMgr::Instance().Init();
    }

    void Serve(std::string body) {
        Start(HttpReply{"", std::move(body)});
        Step(2);
    }

    void ExpectFinishOnlyAtTheTimeOut() {
        // Brackets the time limit between 4.9 and 5.1 seconds. Take empties the watch, so the
        // second count holds only what came in the last 0.2 seconds.
        Wait(4.9f);
        EXPECT_EQ(finishes->Take().size(), 0U);
        Wait(0.2f);
        EXPECT_EQ(finishes->Take().size(), 1U);
    }

    std::optional<BusWatch<SendType::JsonFinish>> finishes;
};

TEST_F(JsonMgrTest, ADocumentAppliesFinishesOnceAndIsCachedForTheNextStart) {
    Serve(R"({"DefaultValues": {"ultra_cost": 12.5, "order_enable": true, "spin_enabled": "FALSE",
                                "ultra_free_time": 5}})");
    EXPECT_EQ(finishes->Take().size(), 1U);
    EXPECT_EQ(Values().ultra_free_time, 5.0f);
    // Runs past the time limit, which must not send a second finish after the document already
    // did.
    Wait(6);
    EXPECT_EQ(finishes->Take().size(), 0U);

    // With no answer, the values can only come from the cache of the previous start.
    Start(std::nullopt);
    EXPECT_EQ(Values().ultra_cost, 12.5f);
    EXPECT_TRUE(Values().order_enable);
    EXPECT_FALSE(Values().spin_enabled);
    EXPECT_EQ(Values().ultra_free_time, 60.0f) << "is cached but never restored";
    EXPECT_EQ(Cached("ultra_free_time"), "5");
    // The document never mentioned this field, so the cache also receives fields left at their
    // defaults.
    EXPECT_EQ(Cached("sign_enable"), "False");
}

TEST_F(JsonMgrTest, ValuesThatDoNotParseAreSkippedAndTheOthersApply) {
    for (const char* value : {R"("abc")", R"("NaN")", R"("-Infinity")", "1e60", "true", "null", "[1]"}) {
        // The good value stands after the bad one and the unknown field, so reading 7 proves that
        // neither stops the rest. The log names just the unknown field: a value that does not
        // parse is skipped silently and its default of 200 is cached.
        Serve(fmt::format(R"({{"DefaultValues": {{"ultra_cost": {}, "nothing": 1, "ultra_time": 7}}}})", value));
        EXPECT_EQ(Values().ultra_cost, 200.0f) << value;
        EXPECT_EQ(Cached("ultra_cost"), "200") << value;
        EXPECT_EQ(Values().ultra_time, 7.0f);
        EXPECT_THAT(log.TakeErrors(), ElementsAre("FiledInfo is null DefaultValues.nothing_1"));
    }
}

TEST_F(JsonMgrTest, AFailingOrSenselessReplyLeavesTheFinishToTheTimeOut) {
    const struct {
        HttpReply reply;
        std::size_t requests;
        // Only a transport error is tried again: "refused" makes four requests and logs four
        // errors within the time limit. An empty body is given up silently after one request, and
        // a body that is not a JSON object is given up with one error.
        std::size_t errors;
    } cases[] = {{{"refused", ""}, 4, 4}, {{"", ""}, 1, 0}, {{"", "<html>"}, 1, 1}, {{"", "[1]"}, 1, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply.error + each.reply.body);
        Start(each.reply);
        ExpectFinishOnlyAtTheTimeOut();
        EXPECT_EQ(device.requestedUrls.size(), each.requests);
        EXPECT_EQ(log.TakeErrors().size(), each.errors);
    }
}

TEST_F(JsonMgrTest, ADocumentBuiltToCrashOrStallTheParserIsRefused) {
    std::string wide;
    for (int i = 0; i < 100'000; ++i)
        wide += fmt::format(R"("{:x}":0,)", i);
    // Both texts end in a comma so that DefaultValues can follow and the whole stays valid JSON.
    // Were it accepted, the cost would be 7; the 200 shows that the document is dropped as a
    // whole.
    const std::string deep = R"("a":)" + std::string(400'000, '[') + std::string(400'000, ']') + ',';
    for (const std::string& members : {deep, wide}) {
        Serve("{" + members + R"("DefaultValues": {"ultra_cost": 7}})");
        EXPECT_THAT(log.TakeErrors(), ElementsAre("JObject is null!"));
        EXPECT_EQ(Values().ultra_cost, 200.0f);
    }
}

TEST_F(JsonMgrTest, ALateDocumentIsNeitherAppliedNorCached) {
    Start(std::nullopt);
    ExpectFinishOnlyAtTheTimeOut();
    // The reply is set only after the time-out has finished the start, so it can reach nothing but
    // a request still waiting.
    device.reply = {"", R"({"DefaultValues": {"ultra_cost": 1}})"};
    Wait(1);
    EXPECT_EQ(log.Count("out time: True"), 1);
    EXPECT_EQ(Values().ultra_cost, 200.0f);
    EXPECT_EQ(Cached("ultra_cost"), "200");
    EXPECT_EQ(finishes->Take().size(), 0U);
}

// Each source has its own cost, so the value read tells where it came from: 2 for A, 3 for B, 9
// for the defaults and 1 for the test without a panel_size, which must never be drawn.
std::string TestsFor(int percent) {
    return R"({"ABtests": {"Unweighted": {"ultra_cost": 1}, "A": {"panel_size": 1, "ultra_cost": 2},
                           "B": {"panel_size": 3, "ultra_cost": 3}},
               "DefaultValues": {"ultra_cost": 9, "AB_test_users": )" +
           std::to_string(percent) + "}}";
}

TEST_F(JsonMgrTest, TheChoiceOfATestIsFinal) {
    Serve(TestsFor(100));
    const std::string joined = LocalSave::GetString("JoinABName");
    const float cost = joined == "ABtests.A" ? 2.0f : 3.0f;
    EXPECT_EQ(Values().ultra_cost, cost);
    // At 0 percent nobody new would join, so the cost can only stay if the stored choice goes
    // before the percentage.
    Serve(TestsFor(0));
    EXPECT_EQ(Values().ultra_cost, cost);
    const EventParams panel{{"Panel", joined.substr(joined.find('.') + 1)}};
    EXPECT_THAT(device.events, ElementsAre(ReportedEvent{EventService::Attribution, "JoinPanel", {}, panel},
                                           ReportedEvent{EventService::Analytics, "JoinPanel", {}, panel}));

    // Neither being left out nor belonging to a test that the document no longer lists leads to a
    // new draw, even at 100 percent. Both get the defaults and keep the stored name.
    for (const char* stored : {"Null", "ABtests.Withdrawn"}) {
        LocalSave::SetString("JoinABName", stored);
        Serve(TestsFor(100));
        EXPECT_EQ(Values().ultra_cost, 9.0f);
        EXPECT_EQ(LocalSave::GetString("JoinABName"), stored);
    }
}

TEST_F(JsonMgrTest, PlayersAreDrawnByPercentageThenByWeight) {
    std::map<std::string, int> drawn;
    for (int player = 0; player < 1000; ++player) {
        JsonInfo info;
        // Clearing the stored choice makes each round a new player; otherwise the first draw would
        // be repeated 1000 times.
        LocalSave::SetString("JoinABName", "");
        ASSERT_TRUE(RemoteValues::ReadyJson(TestsFor(50), info));
        ++drawn[LocalSave::GetString("JoinABName")];
    }
    // Both ends of the draw are included, so weights 1 and 3 share it two to three.
    EXPECT_NEAR(drawn["Null"], 500, 45);
    // Half of 1000 players join. The draw from 0 to 4 has five results, two for A and three for B,
    // which gives 200 and 300. The tolerances are about three standard deviations.
    EXPECT_NEAR(drawn["ABtests.A"], 200, 40);
    EXPECT_NEAR(drawn["ABtests.B"], 300, 45);
    // A fourth name would mean that the unweighted test had been drawn.
    EXPECT_EQ(drawn.size(), 3U);
}

TEST_F(JsonMgrTest, TheAddressIsTheShippedDocumentUnlessAnotherIsGiven) {
    Start(std::nullopt);
    AppOptions::Instance().remoteConfigUrl = "http://given";
    // This second Init adds to the addresses of the one in Start, so the list shows the shipped
    // document first and the given one after it.
    JsonMgr::Instance().Init();
    EXPECT_THAT(device.requestedUrls,
                ElementsAre(testing::MatchesRegex("file:///.*/remote_config.json"), "http://given"));
    EXPECT_THAT(AppSettings::Instance().rateUrl, HasSubstr(AppSettings::Instance().storeId));
}

TEST_F(JsonMgrTest, BrokenSettingsAreReportedWithoutTheirKeysAndPlayGoesOn) {
    // The unclosed bracket breaks the YAML right at a key's value, where a parser message quoting
    // the text would put that value in the log.
    assets.Write("settings.yaml", "analyticsKey: [secret");
    Start(std::nullopt);
    ExpectFinishOnlyAtTheTimeOut();
    EXPECT_TRUE(device.requestedUrls.empty());
    EXPECT_THAT(log.TakeErrors(), testing::Contains(StartsWith("settings.yaml is missing or malformed")));
    EXPECT_EQ(log.Count("secret"), 0);
}

} // namespace
} // namespace lapfield
