/*
 * Starts the game against a local web server and checks which remote values it ends up with, how
 * often it asks and what it logs. A table of pages drives one parameterised test, covering good,
 * flaky, failing, empty and malformed answers. `ultra_cost` serves as the marker, since the served
 * and the built-in value differ.
 */
#include "framework/remote/JsonMgr.h"
#include "support/PlayTest.h"
#include "support/Process.h"
#include "support/WebServer.h"

namespace lapfield {
namespace {

constexpr float BUILT_IN_COST = 200.0f;
constexpr float SERVED_COST = 7.0f;

struct Outcome {
    const char* page;
    int requests;
    float cost;
    std::size_t errors;
};

// GoogleTest finds this overload through the namespace of `Outcome` and prints the parameter with
// it. The leading slash is skipped, so `/good` appears as `good`.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.page + 1;
}

// The tests declared with `TEST_F` share this fixture but have no parameter, so they must not call
// `GetParam`.
struct RemoteFetchTest : PlayTest, testing::WithParamInterface<Outcome> {
    static float Cost() { return JsonMgr::Instance().CurJsonInfo().ultra_cost; }

    WebServer server;
};

TEST_P(RemoteFetchTest, PlayGoesOn) {
    config.remoteConfigUrl = server.Url(GetParam().page);
    Start();
    Wait(6);
    EXPECT_EQ(server.RequestCount(), GetParam().requests);
    EXPECT_EQ(Cost(), GetParam().cost);
    // The time-out message is expected once whenever the built-in cost remains, even for `/empty`
    // and `/html`, which are asked for once and answered.
    EXPECT_EQ(log.Count("【JsonMgr】OutTime"), GetParam().cost == SERVED_COST ? 0 : 1);
    EXPECT_EQ(log.TakeErrors().size(), GetParam().errors);
}

// For `/flaky`, three requests with two errors mean that the third succeeded; for `/failing`, all
// four requests fail and the built-in cost stays.
INSTANTIATE_TEST_SUITE_P(Pages, RemoteFetchTest,
                         testing::Values(Outcome{"/good", 1, SERVED_COST, 0}, Outcome{"/flaky", 3, SERVED_COST, 2},
                                         Outcome{"/failing", 4, BUILT_IN_COST, 4},
                                         Outcome{"/empty", 1, BUILT_IN_COST, 0},
                                         Outcome{"/html", 1, BUILT_IN_COST, 1}));

TEST_F(RemoteFetchTest, TheShippedDocumentTurnsOnWhatTheDefaultsLeaveOff) {
    Start();
    const JsonInfo& values = JsonMgr::Instance().CurJsonInfo();
    EXPECT_TRUE(values.station_money_enabled && values.new_refit_enable && values.super_manager_enable &&
                values.ultra_enable && values.sign_enable && values.saboteur_enable && values.order_enable);
}

TEST_F(RemoteFetchTest, ASlowServerIsNotWaitedFor) {
    config.remoteConfigUrl = server.Url("/slow");
    Start();
    Wait(5.1);
    EXPECT_EQ(log.Count("【JsonMgr】OutTime"), 1);

    // The answer arrives after the time-out. `Step` inside the condition keeps the game running
    // until it has noticed this, and the late values must then be ignored.
    server.Release();
    ASSERT_TRUE(Eventually([this] {
        Step();
        return log.Count("out time: True") == 1;
    }));
    EXPECT_EQ(Cost(), BUILT_IN_COST);
}

} // namespace
} // namespace lapfield
