// The local server keeps its player in a store between runs: what a run answered is there after a
// restart (orders and their transaction ids among it), every module's kept state reads back as it
// was written, a stored document that does not read leaves the sample state and is kept aside,
// the authorisation code is sealed, and a store that cannot be written stops the start. Also the
// web side of a download resumed against the server.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"

#include "engine/HttpClient.h"
#include "engine/Preferences.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

// The packaged web library is compiled with its feature macros; its pkg-config target
// hands them to every user (cmake/Dependencies.cmake).
#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kShippedServerData = std::string(NORVANE_CONTENT_DIR) + "/Server";

class LocalServerStoreTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-server-store"};
    std::string file = (folder.path() / LocalServerStore::kFileName).string();

    // A server of the program on this store, started.
    std::unique_ptr<LocalGameServer> Started() {
        auto server = std::make_unique<LocalGameServer>(LocalGameServer::Options{kShippedServerData, file});
        EXPECT_TRUE(server->Start()) << server->failure();
        return server;
    }
};

std::string Order(LocalGameServer& server, int product) {
    PTopUpOrder::request order;
    order.set_id(product);
    order.set_pay_method(1);
    const auto answer = AskDirectly<PTopUpOrder>(server, order);
    EXPECT_EQ(answer.result, 0);
    return nlohmann::json::parse(answer.reply.data(), nullptr, false).value("tran_id", std::string());
}

DirectAnswer<PTopUpQuery> Paid(LocalGameServer& server, const std::string& tranId) {
    PTopUpQuery::request query;
    query.set_tran_id(tranId);
    query.set_trade_id("trade-" + tranId);
    query.set_ext_info("{\"sign\": \"ok\"}");
    return AskDirectly<PTopUpQuery>(server, query);
}

int Diamonds(LocalGameServer& server) {
    return server.WithState([](LocalServerState& s) { return s.player->diamond(); });
}

TEST_F(LocalServerStoreTest, AnOrderSurvivesARestartAndTransactionIdsNeverRepeat) {
    std::string first;
    int diamonds = 0;
    {
        auto server = Started();
        first = Order(*server, 102);  // the payment is made, but its verdict never asked for
        ASSERT_FALSE(first.empty());
        diamonds = Diamonds(*server);
    }
    auto server = Started();
    // The verdict asked for after the restart delivers the order, once.
    const auto paid = Paid(*server, first);
    EXPECT_EQ(paid.reply.order_state(), 0) << paid.reply.order_desc();
    ASSERT_TRUE(paid.reply.items() && !paid.reply.items()->empty());
    EXPECT_EQ(Diamonds(*server), diamonds + (*paid.reply.items())[0]->count());
    EXPECT_FALSE(Paid(*server, first).reply.items()) << "delivered once";
    // A new order takes an id no earlier order had, and is delivered on its own.
    const std::string second = Order(*server, 102);
    EXPECT_NE(second, first);
    const int before = Diamonds(*server);
    EXPECT_EQ(Paid(*server, second).reply.order_state(), 0);
    EXPECT_GT(Diamonds(*server), before);
    EXPECT_EQ(Paid(*server, first).reply.order_state(), 0) << "the old order is still the old one";
}

TEST_F(LocalServerStoreTest, EveryModulesKeptStateAndThePlayerReadBackAsTheyWereWritten) {
    std::map<std::string, std::string> written;
    std::size_t kept = 0;
    {
        auto server = Started();
        PGetMailItems::request claim;  // a change of the player, the bag and a module
        claim.set_mail_id(1);
        ASSERT_EQ(AskDirectly<PGetMailItems>(*server, claim).result, 0);
        server->WithState([&](LocalServerState& s) {
            kept = s.kept().size();
            for (const auto& document : s.kept()) written[document.name] = document.write(s);
            written["player"] = RecordJson::Write(*s.player);
            written["bag size"] = std::to_string(s.items->size());
        });
    }
    EXPECT_GE(kept, 30u) << "the modules keep their state";
    auto server = Started();
    server->WithState([&](LocalServerState& s) {
        for (const auto& document : s.kept()) EXPECT_EQ(document.write(s), written[document.name]) << document.name;
        EXPECT_EQ(RecordJson::Write(*s.player), written["player"]);
        EXPECT_EQ(std::to_string(s.items->size()), written["bag size"]);
    });
    const auto mails = AskDirectly<PGetMail>(*server, {}).reply.data();
    ASSERT_TRUE(mails && !mails->empty());
    EXPECT_EQ((*mails)[0]->mail_state(), 10) << "claimed in the first run";
}

TEST_F(LocalServerStoreTest, AStoredDocumentThatDoesNotReadLeavesThatPartAsTheSampleDataMadeIt) {
    struct Case {
        const char* name;
        const char* document;
        bool readsMail;  // the mails of the document are taken
    } cases[] = {
        {"not JSON", "{mails: oops", false},
        {"a member of the wrong type", R"({"mails": "none", "notes": []})", false},
        {"a member the state does not have", R"({"mails": [{"mail_id": 7, "mail_state": 100}], "extra": 1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        {
            Engine::PreferencesStore store(file);
            ASSERT_TRUE(store.SetString("module/Mail", c.document));
        }
        world.ClearLogs();
        auto server = Started();
        const auto mails = AskDirectly<PGetMail>(*server, {}).reply.data();
        ASSERT_TRUE(mails && !mails->empty());
        EXPECT_EQ((*mails)[0]->mail_id(), c.readsMail ? 7 : 1);
        EXPECT_EQ(world.LogContains("the stored state of Mail does not read"), !c.readsMail);
    }
}

TEST_F(LocalServerStoreTest, AStoredTextThatDoesNotReadIsKeptAsideBeforeAnythingReplacesIt) {
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"player", "{\"nick_name\": \"Mira\", \"diamond\": \"lots\""},
        {"bag", "[{\"item_id\": 1, \"count\": \"some\"}]"},
        {"module/Mail", "{mails: oops"},
        {"clock", "yesterday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(file);
        {
            Engine::PreferencesStore store(file);
            ASSERT_TRUE(store.SetString(c.key, c.text));
        }
        world.ClearLogs();
        {
            auto server = Started();
            AskDirectly<PGetMail>(*server, {});  // a request: everything is written out
        }
        Engine::PreferencesStore store(file);
        EXPECT_NE(store.GetString(c.key), c.text) << "the sample's part took its place";
        EXPECT_TRUE(world.LogContains("it is kept as \"unreadable/" + std::string(c.key) + "/"));
        // The text is under its aside key exactly as it was.
        bool kept = false;
        for (const auto& line : world.Logs()) {
            const auto at = line.text.find("\"unreadable/");
            if (at == std::string::npos) continue;
            const auto key = line.text.substr(at + 1, line.text.find('"', at + 1) - at - 1);
            kept = store.GetString(key) == c.text;
        }
        EXPECT_TRUE(kept);
    }
}

TEST_F(LocalServerStoreTest, TheAuthorisationCodeIsSealedInTheStoreAndReadBack) {
    const std::string code = "local-0123456789abcdef0123456789abcdef";
    {
        auto server = Started();
        server->WithState([&](LocalServerState& s) { s.player->set_auth_code(code); });
    }
    // Nowhere in the files of the folder (database and journals) does the code stand in the clear.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(code), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("auth_code\": \"local-"), std::string::npos) << entry.path();
    }
    auto server = Started();
    EXPECT_EQ(server->WithState([](LocalServerState& s) { return s.player->auth_code(); }), code);

    // Sealed under the device key: with another key file it does not open, and is not guessed.
    server->Stop();
    LocalGameServer other(LocalGameServer::Options{kShippedServerData, file});
    std::filesystem::rename(folder.path() / "device.key", folder.path() / "device.key.old");
    ASSERT_TRUE(other.Start()) << other.failure();
    EXPECT_EQ(other.WithState([](LocalServerState& s) { return s.player->auth_code(); }), "");
    EXPECT_TRUE(world.LogContains("the stored authorisation code does not decipher"));
}

TEST_F(LocalServerStoreTest, AStoreThatCannotBeWrittenStopsTheStartWithTheReason) {
    struct Case {
        const char* name;
        std::function<std::string()> make;  // the store file to give the server
    } cases[] = {
        {"its folder is a file",
         [&] {
             testkit::WriteFile(folder.path() / "data", "not a folder");
             return (folder.path() / "data" / LocalServerStore::kFileName).string();
         }},
        {"its journal cannot be made",
         [&] {
             {
                 auto written = Started();
                 written->WithState([](LocalServerState& s) { s.player->set_diamond(1500); });
             }
             std::filesystem::remove(file + "-wal");
             std::filesystem::create_directory(file + "-wal");
             return file;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string store = c.make();
        LocalGameServer server(LocalGameServer::Options{kShippedServerData, store});
        EXPECT_FALSE(server.Start()) << "a start whose play could not be kept";
        EXPECT_FALSE(server.running());
        EXPECT_NE(server.failure().find("cannot keep the player in " + store), std::string::npos) << server.failure();
    }
    // A folder the program may not write: a store kept there before, the folder's rights then
    // read and enter only. Rights do not bind root, so as root the start is tried in a child
    // process that has taken the rights of the user nobody first.
    std::filesystem::remove_all(folder.path() / "locked");
    std::filesystem::create_directory(folder.path() / "locked");
    const std::string locked = (folder.path() / "locked" / LocalServerStore::kFileName).string();
    {
        LocalGameServer writer(LocalGameServer::Options{kShippedServerData, locked});
        ASSERT_TRUE(writer.Start()) << writer.failure();
    }
    namespace fs = std::filesystem;
    constexpr auto kReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const auto& entry : fs::directory_iterator(folder.path() / "locked"))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path() / "locked", kReadAndEnter);
    fs::permissions(folder.path(), kReadAndEnter | fs::perms::owner_write);
    const auto refused = [&locked] {
        LocalGameServer server(LocalGameServer::Options{kShippedServerData, locked});
        return !server.Start() && server.failure().find("cannot keep the player in " + locked) != std::string::npos;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(refused()) << "a start whose play could not be kept";
    } else {
        constexpr uid_t kNobody = 65534;
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
                std::_Exit(refused() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << "as the user nobody, a start whose play could not be kept";
    }
    fs::permissions(folder.path() / "locked", fs::perms::owner_all);
}

TEST_F(LocalServerStoreTest, ARangeOfTheServerListIsAnswered206AndADownloadResumesAgainstIt) {
    auto server = Started();
    httplib::Client http("127.0.0.1", server->httpPort());
    const auto whole = http.Get(std::string(LocalGameServer::kServerListPath));
    ASSERT_TRUE(whole);
    ASSERT_GT(whole->body.size(), 20u);
    const auto part = http.Get(std::string(LocalGameServer::kServerListPath), {{"Range", "bytes=10-19"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, whole->body.substr(10, 10));
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 10-19/" + std::to_string(whole->body.size()));

    // An earlier run kept the first 10 bytes; the client asks for the rest and completes the file.
    const auto target = folder.path() / "serverlist.json";
    testkit::WriteFile(target.string() + ".temp", whole->body.substr(0, 10));
    Engine::HttpClient client;
    Engine::HttpRequest request;
    request.url = server->HttpUrl(LocalGameServer::kServerListPath);
    request.downloadPath = target.string();
    request.partialPath = target.string() + ".temp";
    request.startOffset = 10;
    std::optional<Engine::HttpResponse> done;
    client.Send(request, [&done](const Engine::HttpResponse& r) { done = r; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->ok) << done->error;
    EXPECT_EQ(done->status, 206);
    EXPECT_EQ(done->startOffset, 10);
    EXPECT_EQ(testkit::ReadFile(target), whole->body);
}

}  // namespace
}  // namespace Norvane
