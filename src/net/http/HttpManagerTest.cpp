/*
 * Exercises the HTTP services end to end against a local test server, checking both the requests
 * that arrive there and the callbacks that come back. The fixture points the settings at the
 * server and supplies a player who can be logged out by a flag. A test sets up the server's
 * replies, issues requests, and then drives the client's Poll itself, since no frame loop runs
 * here and no callback would arrive without it. Counters filled by the callbacks show that an
 * outcome is delivered once, and the captured log shows the reason for a failure.
 */
#include "net/http/HttpManager.h"

#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace Norvane;
using testkit::HttpTestServer;

// A complete good reply. The "extra" and "unknown" keys are there to show that the decoder passes
// over keys it does not know, and hotfix_version is text because the record converts it on
// request.
constexpr const char* kServerList = R"({
  "code": 0, "msg": "", "notice_url": "https://notice.example/n.html", "hotfit": "https://res.example/",
  "hotfix_version": "105",
  "settings": {"valid": "1", "release": "0", "id_verify_real_type": "2", "use_hotfit": "0",
               "use_proto_encrypt": "1", "extra": "ignored"},
  "update_info": {"update_url": "https://store.example/app"},
  "server_list": [
    {"name": "一服", "host": "10.0.0.5", "port": 8888, "state": 1, "state_desc": ""},
    {"name": "二服", "host": "10.0.0.6", "port": 9999, "state": 2, "state_desc": "维护中"}
  ],
  "unknown": [1, 2, 3]
})";

// Each test gets a fresh fixture and so its own server, settings and login flag, while HttpManager
// is a singleton shared by them. SetUp must therefore set both its settings and its player source
// again.
class HttpManagerTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        HttpManager::Settings s;
        s.serverUrl = server.Url("/paycenter/serverlist");
        s.noticeUrl = server.Url("/notice/history");
        s.purchaseQueryUrl = server.Url("/paycenter/payquery");
        s.feedbackRoute = server.Url("/feedback");
        s.channelId = 0;
        s.loginType = 2;
        s.timeoutSeconds = 5;
        settings = s;
        http().SetSettings(settings);
        // The flag is read each time the manager asks, so a test can log the player out after
        // SetUp just by clearing loggedIn.
        http().SetPlayerSource([this]() -> std::optional<HttpManager::PlayerIdentity> {
            if (!loggedIn) return std::nullopt;
            // The uid is larger than 32 bits can hold, so a narrowing anywhere on the way to the
            // request body would show in the body test.
            return HttpManager::PlayerIdentity{123456789012, "open-1"};
        });
    }

    // The client goes before the server, so no kept-alive connection holds the server's stop.
    void TearDown() override { Engine::HttpClient::Dispose(); }

    HttpManager& http() { return HttpManager::Instance(); }

    // Runs the client's Poll, as the frame loop does, until the condition holds (bounded, so a
    // fault fails the test instead of hanging it).
    bool PollUntil(const std::function<bool()>& pred, double maxSeconds = 20) {
        // A steady clock keeps the limit independent of changes to the system time. The default of
        // 20 seconds lies well above the fixture's request time-out of 5, so a request that times
        // out is still seen to finish.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        // The condition is tested before the first Poll, so one that already holds delivers
        // nothing more.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Engine::HttpClient::Instance().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Lets every outstanding request finish and be delivered.
    bool Drain() { return PollUntil([] { return Engine::HttpClient::Instance().Pending() == 0; }); }

    struct ServerListOutcome {
        int successes = 0, failures = 0;
        HttpProtoco::server_data record;
    };
    // Sends one server-list request and waits for its end. The callbacks write into the local
    // `out`, so the request has to be delivered before the function returns it.
    ServerListOutcome AskServerList(std::function<void(const HttpProtoco::server_data&)> extra = {}) {
        ServerListOutcome out;
        http().ReqServerList(
            [&out, extra](const HttpProtoco::server_data& d) {
                // Counted before `extra` runs, so a success handler that throws still shows up as
                // one success.
                ++out.successes;
                out.record = d;
                if (extra) extra(d);
            },
            [&out] { ++out.failures; });
        EXPECT_TRUE(Drain());
        return out;
    }

    HttpTestServer server;
    // The manager holds its own copy, so a test that changes a field here must pass the whole
    // struct to SetSettings again.
    HttpManager::Settings settings;
    bool loggedIn = true;
};

// The second case holds the characters that matter: in "a b&c=d" the space becomes %20, "&"
// becomes %26 and "=" becomes %3D. An unencoded "&" would end the imei value after "a b". The
// third case shows that an empty value keeps its key.
TEST_F(HttpManagerTest, ServerListQueryIsInOrderAndEncoded) {
    struct Case {
        std::string imei, platform, version;
        int channel;
        std::string query;
    } cases[] = {
        {"dev-1", "Android", "1.0.0", -1, "?game_id=3&imei=dev-1&channel_id=-1&os=Android&version=1.0.0"},
        {"a b&c=d", "IPhonePlayer", "2.1 beta", 7,
         "?game_id=3&imei=a%20b%26c%3Dd&channel_id=7&os=IPhonePlayer&version=2.1%20beta"},
        {"", "Android", "1.0", 0, "?game_id=3&imei=&channel_id=0&os=Android&version=1.0"},
    };
    server.Body("/paycenter/serverlist", kServerList, "application/json");
    for (const auto& tc : cases) {
        auto& app = Engine::Application::Settings();
        app.deviceUniqueIdentifier = tc.imei;
        app.platform = tc.platform;
        app.version = tc.version;
        settings.channelId = tc.channel;
        http().SetSettings(settings);
        // The server collects requests across the loop, so the list is emptied to let the count of
        // 1 refer to this case alone.
        server.ClearRequests();
        AskServerList();
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << tc.query;
        EXPECT_EQ(requests[0].method, "GET");
        // The raw target proves order and encoding; the Param checks below then prove that
        // decoding gives back the original text.
        EXPECT_EQ(requests[0].target, "/paycenter/serverlist" + tc.query);
        EXPECT_EQ(requests[0].Param("imei"), tc.imei);
        EXPECT_EQ(requests[0].Param("version"), tc.version);
    }
}

// Covers two kinds of delivered reply: a full list with code 0 and a refusal with another code.
// Both go to the success callback, since the failure callback is for requests that brought no
// readable record.
TEST_F(HttpManagerTest, ServerListReplyIsDecoded) {
    server.Body("/paycenter/serverlist", kServerList, "application/json");
    auto out = AskServerList();
    ASSERT_EQ(out.successes, 1);
    EXPECT_EQ(out.failures, 0);
    const auto& r = out.record;
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.notice_url, "https://notice.example/n.html");
    EXPECT_EQ(r.hotfit, "https://res.example/");
    // The text "105" is converted to the number 105 by the record's own method, not by the
    // decoder.
    EXPECT_EQ(r.HotfixVersion(), 105);
    EXPECT_EQ(r.settings.valid, "1");
    EXPECT_EQ(r.settings.release, "0");
    EXPECT_EQ(r.settings.id_verify_real_type, "2");
    EXPECT_EQ(r.settings.use_hotfit, "0");
    EXPECT_EQ(r.settings.use_proto_encrypt, "1");
    EXPECT_EQ(r.update_info.update_url, "https://store.example/app");
    ASSERT_EQ(r.server_list.size(), 2u);
    EXPECT_EQ(r.server_list[0].name, "一服");
    EXPECT_EQ(r.server_list[0].host, "10.0.0.5");
    EXPECT_EQ(r.server_list[0].port, 8888);
    EXPECT_EQ(r.server_list[0].state, 1);
    EXPECT_EQ(r.server_list[1].state, 2);
    EXPECT_EQ(r.server_list[1].state_desc, "维护中");

    // A refusal needs no list: the caller shows its message.
    server.Body("/paycenter/serverlist", R"({"code": 3, "msg": "版本过旧"})", "application/json");
    // With code 3 the reply is accepted without settings or server_list. With code 0 both are
    // required, as the failure cases further down show.
    out = AskServerList();
    ASSERT_EQ(out.successes, 1);
    EXPECT_EQ(out.record.code, 3);
    EXPECT_EQ(out.record.msg, "版本过旧");
    EXPECT_TRUE(out.record.server_list.empty());
}

// The whole text must be a number: "12abc" gives 0 rather than 12, while spaces around the digits
// are allowed, so " 7 " gives 7. The value 99999999999 does not fit an int and also gives 0.
TEST(HttpProtocoTest, HotfixVersionReadsDigitsElseZero) {
    struct Case {
        const char* text;
        int version;
    } cases[] = {{"105", 105}, {"abc", 0}, {"", 0}, {"12abc", 0}, {" 7 ", 7}, {"99999999999", 0}};
    for (const auto& tc : cases) {
        HttpProtoco::server_data d;
        d.hotfix_version = tc.text;
        EXPECT_EQ(d.HotfixVersion(), tc.version) << '"' << tc.text << '"';
    }
}

// Each row breaks one thing, so the logged reason can be tied to it. The row without server_list
// has settings and the row without settings has a list. Port 70000 lies above 65535, the highest
// port number. The HTTP error row carries a perfectly good body, which shows that the status alone
// decides.
TEST_F(HttpManagerTest, ServerListFailuresReachTheFailureCallbackOnce) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string logged;  // part of the logged reason
    } cases[] = {
        {"not JSON", 200, "<html>502 Bad Gateway</html>", "not JSON"},
        {"not an object", 200, "[1, 2]", "not a JSON object"},
        {"no code", 200, R"({"server_list": []})", "\"code\" is missing"},
        {"no server_list", 200, R"({"code": 0, "settings": {"valid": "1"}})", "\"server_list\" is missing"},
        {"no settings", 200, R"({"code": 0, "server_list": []})", "\"settings\" is missing"},
        {"port as text", 200, R"({"code":0,"settings":{},"server_list":[{"host":"h","port":"8888"}]})",
         "\"port\" is not a number"},
        {"port out of range", 200, R"({"code":0,"settings":{},"server_list":[{"host":"h","port":70000}]})",
         "\"port\" is out of range"},
        {"no host", 200, R"({"code":0,"settings":{},"server_list":[{"port":8888}]})", "\"host\" is missing"},
        {"entry not an object", 200, R"({"code":0,"settings":{},"server_list":["h:1"]})", "server_list[0]"},
        {"HTTP error", 500, kServerList, "500"},
        {"empty body", 200, "", "not JSON"},
    };
    for (const auto& tc : cases) {
        server.Body("/paycenter/serverlist", tc.body, "application/json", tc.status);
        // Several rows share a logged text, such as "not JSON", so an entry left from an earlier
        // row could satisfy the check below.
        world.ClearLogs();
        auto out = AskServerList();
        EXPECT_EQ(out.successes, 0) << tc.name;
        EXPECT_EQ(out.failures, 1) << tc.name;
        EXPECT_TRUE(world.LogContains(tc.logged)) << tc.name;
    }
}

// Here both callbacks run for one request: the success callback is entered, counted and throws,
// and the manager then reports the failure. Callers must expect a failure call after a
// half-applied record.
TEST_F(HttpManagerTest, ServerListSuccessHandlerThatThrowsEndsInTheFailureCallback) {
    server.Body("/paycenter/serverlist", kServerList, "application/json");
    auto out = AskServerList([](const HttpProtoco::server_data&) { throw std::runtime_error("apply failed"); });
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.failures, 1);
}

// Has three requests waiting at the same time, one for each kind of reply closure, and checks that
// each one times out with its own single callback.
TEST_F(HttpManagerTest, TimeOutCallsTheFailureCallbackOnce) {
    // Any positive value is kept, so 0.3 seconds applies in place of the 15 second default and the
    // test stays short.
    settings.timeoutSeconds = 0.3;
    http().SetSettings(settings);
    server.Delay("/paycenter/serverlist");
    server.Delay("/feedback/user/topic");
    server.Delay("/feedback/topic/new");

    int listFailures = 0, listSuccesses = 0, topics = 0, created = 0;
    HttpProtoco::feedback_topics_rsp topicsRsp;
    http().ReqServerList([&](const HttpProtoco::server_data&) { ++listSuccesses; }, [&] { ++listFailures; });
    http().ReqFeedbackTopics([&](const HttpProtoco::feedback_topics_rsp& r) {
        ++topics;
        topicsRsp = r;
    });
    http().ReqFeedbackNewTopics("t", "c", 1, [&] { ++created; });
    ASSERT_TRUE(Drain());
    // Release the held replies; nothing more may arrive.
    server.ReleaseDelayed();
    // Repeated polls give a late reply the chance to surface as a second callback, which the
    // counts below would reveal.
    for (int i = 0; i < 50; ++i) Engine::HttpClient::Instance().Poll();
    EXPECT_EQ(listFailures, 1);
    EXPECT_EQ(listSuccesses, 0);
    EXPECT_EQ(topics, 1);
    EXPECT_EQ(topicsRsp.ret, -1);
    EXPECT_EQ(created, 1);
    // The text is the operation's label followed by the "failed" that LogFailure adds.
    EXPECT_TRUE(world.LogContains("server list failed"));
}

// The reply is plain text with status 200, and the operation has no callback, so the request
// itself is all there is to check.
TEST_F(HttpManagerTest, PurchaseQuerySendsTheSignedBody) {
    server.Body("/paycenter/payquery", "not read", "text/plain");
    http().ReqPurchaseReceipt("abc", "", "");
    ASSERT_TRUE(Drain());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/paycenter/payquery");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The body is compared byte for byte: two-space indentation, fields in a fixed order, and
    // empty texts written out rather than left out. The sign is the digest of "abc", as the other
    // two texts add nothing to the joined string.
    EXPECT_EQ(requests[0].body,
              "{\n"
              "  \"tran_id\": \"abc\",\n"
              "  \"trade_id\": \"\",\n"
              "  \"ext_info\": \"\",\n"
              "  \"sign\": \"900150983cd24fb0d6963f7d28e17f72\"\n"
              "}");
    // The three texts are joined without separators before the digest.
    EXPECT_EQ(HttpManager::PurchaseSign("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HttpManager::PurchaseSign("", "", ""), "d41d8cd98f00b204e9800998ecf8427e");
}

// Runs the three operations that deliver a record through the same good and faulty replies, as
// they share one reply closure and must behave alike.
TEST_F(HttpManagerTest, RecordRepliesDecodeOrCallBackOnceWithRetMinusOne) {
    // What arrived at each of the three reply-carrying operations.
    struct Seen {
        int calls = 0;
        // Starts at 0, the same value a good reply carries, so the call count is what proves that
        // a good reply arrived.
        int ret = 0;
        std::size_t items = 0;
        std::string first;
    };
    // Maps an operation name to its request and copies the outcome into `seen`. Any name other
    // than "notice" and "topics" asks for the detail, and `seen` must live until the request has
    // been delivered.
    auto ask = [&](const std::string& op, Seen& seen) {
        if (op == "notice")
            http().ReqNotice([&seen](const HttpProtoco::notice_history& r) {
                ++seen.calls;
                seen.ret = r.ret;
                seen.items = r.data.size();
                if (!r.data.empty()) seen.first = r.data[0].content;
            });
        else if (op == "topics")
            http().ReqFeedbackTopics([&seen](const HttpProtoco::feedback_topics_rsp& r) {
                ++seen.calls;
                seen.ret = r.ret;
                seen.items = r.data.size();
                // The topic record's text is its title, whereas the other two records are checked
                // by their content.
                if (!r.data.empty()) seen.first = r.data[0].fb_title;
            });
        else
            http().ReqFeedbackTopicsDetail(42, [&seen](const HttpProtoco::feedback_detail_rsp& r) {
                ++seen.calls;
                seen.ret = r.ret;
                seen.items = r.data.size();
                if (!r.data.empty()) seen.first = r.data[0].content;
            });
    };
    struct Route {
        std::string op, path, good;
        std::string first;
    } routes[] = {
        {"notice", "/notice/history",
         R"({"ret":0,"data":[{"id":1,"content":"停服公告","from_dt":"2024-01-01","to_dt":"2024-01-02"}]})", "停服公告"},
        {"topics", "/feedback/user/topic",
         R"({"ret":0,"data":[{"fb_id":9,"fb_type":1,"status":0,"fb_title":"卡住了","fb_content":"x","dt":"d"}]})",
         "卡住了"},
        {"detail", "/feedback/topic/detail",
         R"({"ret":0,"data":[{"fd_id":42,"fd_type":1,"gm_id":7,"content":"已处理","dt":"d"}]})", "已处理"},
    };
    // The first row has a valid body, so only the status can make it fail. The row without ret
    // makes sure that a missing value is treated as a failure and not read as 0.
    struct Fault {
        const char* name;
        int status;
        std::string body;
    } faults[] = {
        {"HTTP error", 500, R"({"ret":0,"data":[]})"},
        {"not JSON", 200, "oops"},
        {"no ret", 200, R"({"data":[]})"},
        {"data not a list", 200, R"({"ret":0,"data":{"id":1}})"},
    };
    for (const auto& route : routes) {
        server.Body(route.path, route.good, "application/json");
        Seen ok;
        ask(route.op, ok);
        ASSERT_TRUE(Drain());
        EXPECT_EQ(ok.calls, 1) << route.op;
        EXPECT_EQ(ok.ret, 0) << route.op;
        EXPECT_EQ(ok.items, 1u) << route.op;
        EXPECT_EQ(ok.first, route.first) << route.op;

        for (const auto& fault : faults) {
            // Sets a faulty reply on the path that has just given a good one, so the change in
            // outcome comes from the reply alone.
            server.Body(route.path, fault.body, "application/json", fault.status);
            Seen bad;
            ask(route.op, bad);
            ASSERT_TRUE(Drain());
            EXPECT_EQ(bad.calls, 1) << route.op << ": " << fault.name;
            EXPECT_EQ(bad.ret, -1) << route.op << ": " << fault.name;
            EXPECT_EQ(bad.items, 0u) << route.op << ": " << fault.name;
        }
    }
}

// Sends all four feedback requests at once, then checks their completion and the exact bodies the
// server received.
TEST_F(HttpManagerTest, FeedbackBodiesAndCompletion) {
    auto& app = Engine::Application::Settings();
    app.operatingSystem = "Android OS 13";
    app.version = "1.2.3";
    app.deviceModel = "Pixel";
    app.deviceUniqueIdentifier = "dev-9";
    settings.channelId = -1;
    http().SetSettings(settings);
    server.Body("/feedback/topic/new", "{}", "application/json");
    // The status 500 shows that a reply request which fails still completes its callback.
    server.Body("/feedback/topic/reply", "ignored", "text/plain", 500);
    server.Body("/feedback/user/topic", R"({"ret":0})", "application/json");
    server.Body("/feedback/topic/detail", R"({"ret":0})", "application/json");

    int created = 0, replied = 0;
    http().ReqFeedbackNewTopics("标题", "内容\n\"引号\"", 3, [&] { ++created; });
    http().ReqFeedbackReplyTopics(42, "谢谢", 2, [&] { ++replied; });
    // Empty callbacks are allowed: the request is sent and its outcome is dropped.
    http().ReqFeedbackTopics({});
    http().ReqFeedbackTopicsDetail(42, {});
    EXPECT_EQ(created + replied, 0) << "callbacks run on a later Poll, never inside the call";
    ASSERT_TRUE(Drain());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(replied, 1) << "a failed reply still calls back once";

    // Finds a request by its path, because the four were in flight together and their order of
    // arrival is not fixed. A missing request is reported and gives an empty body, so the
    // comparison fails too.
    auto body = [&](const std::string& path) {
        for (const auto& r : server.Requests())
            if (r.path == path) {
                EXPECT_EQ(r.method, "POST");
                EXPECT_EQ(r.Header("Content-Type"), "application/json");
                return r.body;
            }
        ADD_FAILURE() << "no request for " << path;
        return std::string();
    };
    // The uid is written as a number with all its digits, the line break and quotes in the content
    // are escaped, and the Chinese text is sent as it is. The os field carries the operating
    // system text set above.
    EXPECT_EQ(body("/feedback/topic/new"),
              "{\n"
              "  \"uid\": 123456789012,\n"
              "  \"fb_type\": 3,\n"
              "  \"fb_title\": \"标题\",\n"
              "  \"fb_content\": \"内容\\n\\\"引号\\\"\",\n"
              "  \"status\": 0,\n"
              "  \"login_type\": 2,\n"
              "  \"channel_id\": -1,\n"
              "  \"os\": \"Android OS 13\",\n"
              "  \"version\": \"1.2.3\",\n"
              "  \"model\": \"Pixel\",\n"
              "  \"imei\": \"dev-9\",\n"
              "  \"open_id\": \"open-1\"\n"
              "}");
    // status and gm_id are fixed at 0 by the manager; the caller supplies only the other three.
    EXPECT_EQ(body("/feedback/topic/reply"),
              "{\n  \"fd_id\": 42,\n  \"fb_type\": 2,\n  \"fb_content\": \"谢谢\",\n  \"status\": 0,\n  \"gm_id\": 0\n}");
    EXPECT_EQ(body("/feedback/user/topic"), "{\n  \"uid\": 123456789012\n}");
    EXPECT_EQ(body("/feedback/topic/detail"), "{\n  \"fd_id\": 42\n}");
}

// Both routes are set to answer with success, so a ret of -1 can only come from the client side.
TEST_F(HttpManagerTest, FeedbackWithoutAPlayerSendsNothingAndFailsOnce) {
    loggedIn = false;
    server.Body("/feedback/user/topic", R"({"ret":0,"data":[]})", "application/json");
    server.Body("/feedback/topic/new", "{}", "application/json");
    int topics = 0, created = 0, ret = 0;
    http().ReqFeedbackTopics([&](const HttpProtoco::feedback_topics_rsp& r) {
        ++topics;
        ret = r.ret;
    });
    http().ReqFeedbackNewTopics("t", "c", 1, [&] { ++created; });
    // The refusal is known at once, yet the callbacks must still wait for a Poll, just as they do
    // for a request that is really sent.
    EXPECT_EQ(topics + created, 0);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(topics, 1);
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(server.Requests().empty()) << "no topic may be filed under a made-up player";
    // The log must name the missing login and not the unusable address with which the refused
    // request ends.
    EXPECT_TRUE(world.LogContains("no player is logged in"));
}

TEST_F(HttpManagerTest, UnreachableServiceFailsOnce) {
    std::string deadUrl;
    {
        // The server exists just long enough to supply an address and is destroyed at the end of
        // the block, so the request meets a port where it no longer listens.
        HttpTestServer gone;
        deadUrl = gone.Url("/paycenter/serverlist");
    }
    settings.serverUrl = deadUrl;
    http().SetSettings(settings);
    auto out = AskServerList();
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failures, 1);
}

}  // namespace
