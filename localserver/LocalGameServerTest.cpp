#include "localserver/LocalGameServer.h"

#include "localserver/RawClientTestSupport.h"

#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"
#include "protocol/Protocol.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/PGetCipher.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PKickBySys.h"
#include "protocol/SprotoType/PTestServerNoticeData.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

// The packaged web library is compiled with its feature macros; its pkg-config target
// hands them to every user (cmake/Dependencies.cmake).
#include <httplib.h>

#include <asio.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <filesystem>

// A module of this test only, as a feature adds one: nothing but this file registers it.
namespace {
struct EchoState {
    int calls = 0;
};
bool g_clash = false;
}  // namespace

NORVANE_SERVER_MODULE(TestEcho, setup) {
    using SprotoType::PTestServerNoticeData;
    setup.Handle<PTestServerNoticeData>([](const PTestServerNoticeData::request& req, Norvane::LocalServerCall& call) {
        PTestServerNoticeData::response rsp;
        const int calls = ++call.state().Get<EchoState>().calls;
        if (req.content() == "fail") call.Fail(7, "no");
        if (req.content() == "silent") call.NoReply();
        if (req.content() == "push") {
            SprotoType::PKickBySys::request kick;
            kick.set_result(calls);
            call.Push<SprotoType::PKickBySys>(kick);
        }
        rsp.set_result(calls);
        return rsp;
    });
}

// Claims the same protocol, but only when a test asks it to.
NORVANE_SERVER_MODULE(TestClash, setup) {
    if (!g_clash) return;
    setup.Handle<SprotoType::PTestServerNoticeData>([](const SprotoType::PTestServerNoticeData::request&, Norvane::LocalServerCall&) {
        return SprotoType::PTestServerNoticeData::response{};
    });
}

namespace Norvane {
namespace {

namespace fs = std::filesystem;

const std::string kGameServerShippedData = std::string(NORVANE_CONTENT_DIR) + "/Server";

SprotoType::PTestServerNoticeData::request Notice(const char* content) {
    SprotoType::PTestServerNoticeData::request r;
    r.set_content(content);
    return r;
}

int ResultOf(const RawClient::Packet& p) {
    return static_cast<const SprotoType::PTestServerNoticeData::response&>(*p.record).result();
}

class LocalGameServerTest : public ::testing::Test {
protected:
    testkit::TestWorld world;  // captures the log
    LocalGameServer server{LocalGameServer::Options{kGameServerShippedData}};
};

TEST_F(LocalGameServerTest, AModuleAddedInATestRegistersItsProtocolAndAnswersFromTheState) {
    ASSERT_TRUE(server.Start()) << server.failure();
    // The test's own module and the shipped ones, though nothing refers to the latter.
    bool echo = false, login = false;
    for (const auto& m : server.Modules()) {
        if (m.name == "TestEcho") echo = m.tags == std::vector<int>{Protocol::PTestServerNoticeData::Tag};
        if (m.name == "Login")
            login = std::count(m.tags.begin(), m.tags.end(), Protocol::PLogin::Tag) == 1 && m.routes.size() == 1;
    }
    EXPECT_TRUE(echo);
    EXPECT_TRUE(login) << "the shipped modules survive the static link";

    RawClient client(server.gamePort());
    auto a = Notice("a"), push = Notice("push"), fail = Notice("fail"), silent = Notice("silent");
    client.Send(Protocol::PTestServerNoticeData::Tag, 1, &a);
    auto first = client.Read();
    ASSERT_TRUE(first && first->record);
    EXPECT_EQ(first->header.session(), 1);
    EXPECT_EQ(ResultOf(*first), 1);

    // The call's push goes out after its reply; the state counts on.
    client.Send(Protocol::PTestServerNoticeData::Tag, 2, &push);
    auto reply = client.Read();
    auto pushed = client.Read();
    ASSERT_TRUE(reply && pushed);
    EXPECT_EQ(reply->header.session(), 2);
    EXPECT_EQ(ResultOf(*reply), 2);
    ASSERT_TRUE(pushed->header.HasType());
    EXPECT_EQ(pushed->header.type(), Protocol::PKickBySys::Tag);
    EXPECT_EQ(static_cast<const SprotoType::PKickBySys::request&>(*pushed->record).result(), 2);

    // An error answer carries the code in the header and in the response's result (whatever
    // the handler returned); a silent call sends nothing at all.
    client.Send(Protocol::PTestServerNoticeData::Tag, 3, &fail);
    auto failed = client.Read();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->header.result(), 7);
    EXPECT_EQ(failed->header.err_msg(), "no");
    ASSERT_TRUE(failed->record) << "a refusal is not read as an empty success";
    EXPECT_EQ(ResultOf(*failed), 7);
    client.Send(Protocol::PTestServerNoticeData::Tag, 4, &silent);
    client.Send(Protocol::PTestServerNoticeData::Tag, 5, &a);
    auto next = client.Read();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->header.session(), 5) << "no reply to session 4";

    EXPECT_EQ(server.CountOf<SprotoType::PTestServerNoticeData>(), 5u);
    EXPECT_EQ(server.LastRequest<SprotoType::PTestServerNoticeData>()->content(), "a");
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.Get<EchoState>().calls; }), 5);
    // A handler replaced while the server runs answers from then on, until it is put back.
    const LocalServerHandler module = server.HandlerOf(Protocol::PTestServerNoticeData::Tag);
    ASSERT_TRUE(module);
    EXPECT_FALSE(server.HandlerOf(Protocol::PTestServerNoticeData::Tag + 100000));
    server.Handle<SprotoType::PTestServerNoticeData>([](const auto&, LocalServerCall&) {
        SprotoType::PTestServerNoticeData::response rsp;
        rsp.set_result(99);
        return rsp;
    });
    client.Send(Protocol::PTestServerNoticeData::Tag, 6, &a);
    auto replaced = client.Read();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(ResultOf(*replaced), 99);
    server.SetHandler(Protocol::PTestServerNoticeData::Tag, module);
    client.Send(Protocol::PTestServerNoticeData::Tag, 7, &a);
    auto restored = client.Read();
    ASSERT_TRUE(restored);
    EXPECT_EQ(ResultOf(*restored), 6) << "the module's handler again, counting on";
}

TEST_F(LocalGameServerTest, ARequestWithoutHandlerIsRefusedWithOneWarningNamingIt) {
    ASSERT_TRUE(server.Start()) << server.failure();
    server.SetHandler(Protocol::PTestServerNoticeData::Tag, nullptr);
    RawClient client(server.gamePort());
    auto a = Notice("a");
    client.Send(Protocol::PTestServerNoticeData::Tag, 1, &a);
    auto reply = client.Read();
    ASSERT_TRUE(reply && reply->record);
    // A refusal, in the header and the record, so that no caller reports a success.
    EXPECT_EQ(reply->header.result(), 1);
    EXPECT_EQ(ResultOf(*reply), 1);
    // So are the testers' commands the server cannot carry out, which the GM screen would
    // report as done ("执行成功"): emit a server event it has no rule for, the dandelion tests
    // of no character, delete an event's data (which no module keeps apart).
    std::int64_t session = 100;
    for (int tag : {27008, 30003, 30004, 25006}) {
        SCOPED_TRACE(tag);
        const sproto::ProtocolEntry* entry = Protocol::Instance().find(tag);
        ASSERT_TRUE(entry && entry->request);
        const auto request = entry->request();
        client.Send(tag, ++session, request.get());
        const auto answer = client.Read();
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->header.result(), 0);
    }
    // A tag the protocol does not have: the header alone.
    client.Send(64999, 2, nullptr);
    auto unknown = client.Read();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->header.session(), 2);

    int named = 0;
    for (const auto& line : world.Logs())
        named += line.level == Engine::LogLevel::Warn &&
                 line.text.find("no handler for PTestServerNoticeData (1004)") != std::string::npos;
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(world.LogContains("unknown tag 64999"));
}

TEST_F(LocalGameServerTest, HandsOutASessionCipherAndAnswersEncipheredRequestsEnciphered) {
    ASSERT_TRUE(server.Start()) << server.failure();
    RawClient client(server.gamePort());
    client.Send(Protocol::PGetCipher::Tag, 1, nullptr);
    auto handed = client.Read();
    ASSERT_TRUE(handed && handed->record);
    EXPECT_FALSE(handed->enciphered);
    const std::string cipher = static_cast<const SprotoType::PGetCipher::response&>(*handed->record).cipher();
    ASSERT_EQ(cipher.size(), Engine::kSessionCipherSize);
    client.cipher.assign(cipher.begin(), cipher.end());

    client.Send(Protocol::PHeartbeatReq::Tag, 2, nullptr, true);
    auto beat = client.Read();
    ASSERT_TRUE(beat && beat->record);
    EXPECT_TRUE(beat->enciphered);
    EXPECT_GT(static_cast<const SprotoType::PHeartbeatReq::response&>(*beat->record).time(), 1600000000);

    // Another connection gets a cipher of its own.
    RawClient other(server.gamePort());
    other.Send(Protocol::PGetCipher::Tag, 1, nullptr);
    auto second = other.Read();
    ASSERT_TRUE(second && second->record);
    EXPECT_NE(static_cast<const SprotoType::PGetCipher::response&>(*second->record).cipher(), cipher);
}

TEST_F(LocalGameServerTest, ServesTheServerListWithItsOwnGamePort) {
    ASSERT_TRUE(server.Start()) << server.failure();
    httplib::Client http("127.0.0.1", server.httpPort());
    auto res = http.Get(std::string(LocalGameServer::kServerListPath));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const auto doc = nlohmann::json::parse(res->body, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << res->body;
    EXPECT_EQ(doc["server_list"][0]["host"], "127.0.0.1");
    EXPECT_EQ(doc["server_list"][0]["port"], server.gamePort());
    EXPECT_EQ(server.HttpCount(LocalGameServer::kServerListPath), 1u);

    auto missing = http.Get("/nothing/here");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_TRUE(world.LogContains("no HTTP route for /nothing/here"));
}

TEST_F(LocalGameServerTest, BrokenSampleDataOrTwoModulesForOneProtocolStopTheStartWithTheReason) {
    struct Case {
        const char* name;
        const char* file;                   // replaced (or removed when text is null)
        const char* text;
        const char* reason;                 // a part of failure()
    } cases[] = {
        {"unknown field", "player.json", R"({"nick": "x"})", "player.json: nick: PlayerData has no field \"nick\""},
        {"missing bag", "items.json", nullptr, "items.json of the server is missing"},
        {"bag not a list", "items.json", R"({"item_id": 1})", "items.json: expected an array of objects"},
        {"server list", "Login/serverlist.json", "[]", "Login/serverlist.json is not a server list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir data("norvane-server-data");
        fs::copy(kGameServerShippedData, data.path(), fs::copy_options::recursive);
        if (c.text) testkit::WriteFile(data.path() / c.file, c.text);
        else fs::remove(data.path() / c.file);
        LocalGameServer broken(LocalGameServer::Options{data.path().string(), {}, std::string(NORVANE_CONTENT_DIR) + "/Data/Table"});
        EXPECT_FALSE(broken.Start());
        EXPECT_FALSE(broken.running());
        EXPECT_NE(broken.failure().find(c.reason), std::string::npos) << broken.failure();
    }

    g_clash = true;
    LocalGameServer clashing(LocalGameServer::Options{kGameServerShippedData});
    EXPECT_FALSE(clashing.Start());
    g_clash = false;
    EXPECT_NE(clashing.failure().find("the modules TestClash and TestEcho both answer PTestServerNoticeData (1004)"),
              std::string::npos)
        << clashing.failure();
    // The shipped data itself starts (every test here relies on it).
    EXPECT_TRUE(clashing.Start()) << clashing.failure();
}

}  // namespace
}  // namespace Norvane
