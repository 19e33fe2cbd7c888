/*
 * Fetches from a web server that the test runs, and from files, and checks that a reply carries
 * either a body or the reason for the failure. Fetch polls a request until its reply is there.
 */
#include "platform/CurlHttp.h"

#include "engine/core/Url.h"
#include "support/Process.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpReply Fetch(const std::string& url, std::chrono::milliseconds timeOut = 30s) {
    CurlHttp http(timeOut);
    const auto request = http.Get(url);
    EXPECT_TRUE(Eventually([&request] { return request->Poll().has_value(); }));
    return request->Poll().value();
}

TEST(CurlHttpTest, FetchesPagesAndFiles) {
    const WebServer server;
    const TempFolder folder;
    // A bare # would start a fragment and a bare % an escape, so the URL of this path works only
    // if they are encoded.
    folder.Write("a b#100%/文件.json", "ultra_cost");
    for (const std::string& url :
         {server.Url("/good"), server.Url("/moved"), FileUrl(folder.Path() + "/a b#100%/文件.json")}) {
        const HttpReply reply = Fetch(url);
        EXPECT_EQ(reply.error, "") << url;
        EXPECT_THAT(reply.body, HasSubstr("ultra_cost")) << url;
    }
}

TEST(CurlHttpTest, FailsWithAReasonAndNoBody) {
    const WebServer server;
    // Neither /endless nor /dev/zero comes to an end by itself, so a limit on the size must stop
    // them.
    const std::vector<std::pair<std::string, std::string>> cases{
        {server.Url("/failing"), "HTTP response code"},
        {server.Url("/endless"), "too long"},
        {server.Url("/to-file"), "Unsupported protocol"},
        {"file:///dev/zero", "too long"},
        {"file:///missing.json", "read a file"},
        {"ftp://127.0.0.1/", "Unsupported protocol"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpReply reply = Fetch(url);
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
    EXPECT_THAT(Fetch(server.Url("/slow"), 50ms).error, HasSubstr("Timeout"));
}

TEST(CurlHttpTest, RefusesASelfSignedPeer) {
    const WebServer server(WebServer::Kind::SelfSigned);
    EXPECT_THAT(Fetch(server.Url("/good")).error, HasSubstr("peer certificate"));
    // The handshake fails before any request is sent.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(CurlHttpTest, AbandonsARequestWithoutWaitingForTheServer) {
    const WebServer server;
    // With an hour allowed, a destructor that waited for the reply would hang the test. The
    // request is dropped at the end of the scope, once the server has counted it.
    CurlHttp http(1h);
    const auto request = http.Get(server.Url("/slow"));
    ASSERT_TRUE(Eventually([&server] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(request->Poll());
}

} // namespace
} // namespace lapfield
