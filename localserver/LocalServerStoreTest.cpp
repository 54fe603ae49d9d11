// The local server keeps its player in a store between runs: what a run answered is there after a
// restart, every module's kept state reads back as it was written, a stored document that does
// not read leaves the sample state and is kept aside, the authorisation code is sealed, and a
// store that cannot be written stops the start. Also the web side of a download resumed against
// the server.
#include "localserver/DirectRequests.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/PurchaseTestSupport.h"
#include "localserver/RawClientTestSupport.h"
#include "localserver/ServerClock.h"

#include "engine/HttpClient.h"
#include "engine/Preferences.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MailData.h"
#include "protocol/SprotoType/PGetMail.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/SmallDisk.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

// The packaged web library is compiled with its feature macros; its pkg-config target
// hands them to every user (cmake/Dependencies.cmake).
#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <array>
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

// ---- what a save writes ----

using Bag = std::vector<std::shared_ptr<ItemData>>;

std::shared_ptr<ItemData> Entry(int uid, int item, int count) {
    auto e = NewItem(item, count);
    e->set_item_uid(uid);
    e->set_got_time(0);
    return e;
}

// The entries as (uid, item, count), in the bag's order.
std::vector<std::array<int, 3>> Entries(const Bag& bag) {
    std::vector<std::array<int, 3>> out;
    for (const auto& e : bag)
        if (e) out.push_back({e->item_uid(), e->item_id(), e->count()});
    return out;
}

// What a store file holds of the bag: read by a store of its own over a state whose bag is one
// entry of the sample's (which a stored bag replaces).
std::vector<std::array<int, 3>> StoredBag(const std::string& file) {
    LocalServerState state;
    state.items->push_back(Entry(900, 9, 9));
    ServerClock clock;
    LocalServerStore store(file, std::string());
    std::string why;
    EXPECT_TRUE(store.Open(&why)) << why;
    EXPECT_TRUE(store.Load(state, clock, &why)) << why;
    return Entries(*state.items.Peek());
}

// A save writes the bag's entries that changed, as rows: a request that never looked at the bag
// writes none of it, a changed count one row, a new entry one, a used-up one removes its row; a
// new entry before the others writes them all anew. Whatever was written reads back as the bag
// was, in its order, an emptied bag as empty.
TEST_F(LocalServerStoreTest, ASaveWritesTheBagRowsThatChangedAndTheBagReadsBackInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(Bag&)> change;  // null: the bag is not looked at
        std::size_t written, removed;
        // Changes made through Peek and named entry by entry (the bag not looked at else).
        std::function<void(TrackedList<ItemData>&)> named = nullptr;
    } cases[] = {
        {"not looked at", nullptr, 0, 0},
        {"looked at", [](Bag&) {}, 0, 0},
        {"a count changed", [](Bag& b) { b[3]->set_count(99); }, 1, 0},
        {"an entry added", [](Bag& b) { b.push_back(Entry(7, 1007, 1)); }, 1, 0},
        {"an entry used up", [](Bag& b) { b.erase(b.begin() + 2); }, 0, 1},
        {"one used up, one changed, two added",
         [](Bag& b) {
             b.erase(b.begin());
             b[0]->set_count(50);
             b.push_back(Entry(7, 1007, 1));
             b.push_back(Entry(8, 1008, 2));
         },
         3, 1},
        {"an entry before the others", [](Bag& b) { b.insert(b.begin(), Entry(7, 1007, 1)); }, 7, 6},
        {"every entry used up", [](Bag& b) { b.clear(); }, 0, 6},
        {"a count changed, named", nullptr, 1, 0,
         [](TrackedList<ItemData>& l) {
             (*l.Peek())[3]->set_count(99);
             l.Changed((*l.Peek())[3]);
         }},
        {"an entry added and a count changed, named twice each", nullptr, 2, 0,
         [](TrackedList<ItemData>& l) {
             l.Peek()->push_back(Entry(7, 1007, 1));
             l.Changed(l.Peek()->back());
             (*l.Peek())[0]->set_count(40);
             l.Changed((*l.Peek())[0]);
             l.Changed((*l.Peek())[0]);
             l.Changed(l.Peek()->back());
         }},
        {"named, but as it was", nullptr, 0, 0, [](TrackedList<ItemData>& l) { l.Changed((*l.Peek())[1]); }},
        {"named, and the bag looked at too: the whole bag compared", nullptr, 2, 0,
         [](TrackedList<ItemData>& l) {
             (*l.Peek())[2]->set_count(70);
             l.Changed((*l.Peek())[2]);
             (*l)[4]->set_count(80);
         }},
        {"named, with an entry added that was not: the whole bag compared", nullptr, 2, 0,
         [](TrackedList<ItemData>& l) {
             (*l.Peek())[2]->set_count(70);
             l.Changed((*l.Peek())[2]);
             l.Peek()->push_back(Entry(8, 1008, 2));
         }},
        {"a named entry that moved: the whole bag compared", nullptr, 5, 5,
         [](TrackedList<ItemData>& l) {
             std::swap((*l.Peek())[0], (*l.Peek())[5]);
             l.Changed((*l.Peek())[0]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        LocalServerState state;
        for (int uid = 1; uid <= 6; ++uid) state.items->push_back(Entry(uid, 1000 + uid, uid));
        ServerClock clock;
        LocalServerStore store(file, std::string());
        std::string why;
        ASSERT_TRUE(store.Open(&why)) << why;
        ASSERT_TRUE(store.Load(state, clock, &why)) << why;
        ASSERT_TRUE(store.Save(state, clock.Now(), true, &why)) << why;
        EXPECT_EQ(store.lastSave().bagWritten, 6u);

        if (c.change) c.change(*state.items);
        if (c.named) c.named(state.items);
        ASSERT_TRUE(store.Save(state, clock.Now(), false, &why)) << why;
        EXPECT_EQ(store.lastSave().bagWritten, c.written);
        EXPECT_EQ(store.lastSave().removed, c.removed);
        const auto held = Entries(*state.items.Peek());
        EXPECT_EQ(StoredBag(file), held);

        // The next save after that writes nothing more of the bag.
        state.items.MarkUsed();
        ASSERT_TRUE(store.Save(state, clock.Now(), false, &why)) << why;
        EXPECT_EQ(store.lastSave().bagWritten, 0u);
        EXPECT_EQ(store.lastSave().removed, 0u);
    }
}

// A store of an earlier version kept the bag as one text: it reads so, and the next save keeps
// the bag as rows without that text.
TEST_F(LocalServerStoreTest, ABagKeptAsOneTextReadsAndIsKeptAsRowsFromTheNextSave) {
    {
        Engine::PreferencesStore old(file);
        ASSERT_TRUE(old.SetString("bag", R"([{"item_uid": 4, "item_id": 20, "count": 3}, {"item_uid": 2, "item_id": 10, "count": 1}])"));
    }
    const std::vector<std::array<int, 3>> bag = {{4, 20, 3}, {2, 10, 1}};
    EXPECT_EQ(StoredBag(file), bag);
    {
        LocalServerState state;
        ServerClock clock;
        LocalServerStore store(file, std::string());
        std::string why;
        ASSERT_TRUE(store.Open(&why) && store.Load(state, clock, &why)) << why;
        ASSERT_TRUE(store.Save(state, clock.Now(), false, &why)) << why;
        EXPECT_EQ(store.lastSave().bagWritten, 2u);
    }
    EXPECT_EQ(StoredBag(file), bag);
    Engine::PreferencesStore reread(file);
    EXPECT_FALSE(reread.HasKey("bag"));
}

// A disk that fills up during play: the request whose change it cannot take (a payment's
// verdict) is refused as not kept, none of its pushes goes out, and every later one is refused
// too; what the store holds is what it held before, so once there is room again the payment is
// delivered, once.
TEST_F(LocalServerStoreTest, AChangeTheDiskCannotTakeIsRefusedWithNothingOfItKeptOrPushed) {
    testkit::SmallDisk disk(512 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string onDisk = (disk.path() / LocalServerStore::kFileName).string();
    std::string tranId;
    int before = 0;
    {
        LocalGameServer server(LocalGameServer::Options{kShippedServerData, onDisk});
        ASSERT_TRUE(server.Start()) << server.failure();
        tranId = Order(server, 102);
        ASSERT_FALSE(tranId.empty());
        before = Diamonds(server);

        ASSERT_GT(disk.Fill(), 0u);
        RawClient client(server.gamePort());
        PTopUpQuery::request query;
        query.set_tran_id(tranId);
        query.set_trade_id("trade-" + tranId);
        query.set_ext_info("{\"sign\": \"ok\"}");
        client.Send(Protocol::PTopUpQuery::Tag, 1, &query);
        const PHeartbeatReq::request beat;
        client.Send(Protocol::PHeartbeatReq::Tag, 2, &beat);
        const auto refused = client.Read();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->header.session(), 1);
        EXPECT_EQ(refused->header.result(), LocalGameServer::kNotKept);
        ASSERT_TRUE(refused->record);
        EXPECT_EQ(static_cast<const PTopUpQuery::response&>(*refused->record).result(), LocalGameServer::kNotKept);
        EXPECT_FALSE(static_cast<const PTopUpQuery::response&>(*refused->record).items()) << "nothing delivered";
        const auto next = client.Read();
        ASSERT_TRUE(next);
        EXPECT_FALSE(next->header.HasType()) << "no push of the refused delivery went out";
        EXPECT_EQ(next->header.session(), 2);
        EXPECT_EQ(next->header.result(), LocalGameServer::kNotKept) << "nothing is played once the store lags";
        EXPECT_NE(server.keepFailure().find("cannot keep the player in " + onDisk), std::string::npos) << server.keepFailure();
        EXPECT_NE(server.keepFailure().find("full"), std::string::npos) << server.keepFailure();
        EXPECT_TRUE(world.LogContains("PTopUpQuery (10016) refused"));
    }
    disk.Free();
    LocalGameServer server(LocalGameServer::Options{kShippedServerData, onDisk});
    ASSERT_TRUE(server.Start()) << server.failure();
    EXPECT_EQ(Diamonds(server), before) << "the refused delivery was not kept";
    const auto paid = Paid(server, tranId);
    EXPECT_EQ(paid.reply.order_state(), 0);
    ASSERT_TRUE(paid.reply.items() && !paid.reply.items()->empty());
    EXPECT_EQ(Diamonds(server), before + (*paid.reply.items())[0]->count());
    EXPECT_FALSE(Paid(server, tranId).reply.items()) << "delivered once";
}

}  // namespace
}  // namespace Norvane
