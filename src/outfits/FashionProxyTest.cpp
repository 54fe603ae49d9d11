// The outfit store: the owned outfits fetched at login and merged from pushes, the outfit badges,
// and the four requests against the local test server.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetTestSupport.h"
#include "outfits/FashionProxy.h"
#include "outfits/OutfitsTestSupport.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "protocol/SprotoType/PGetFashion.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"
#include "protocol/SprotoType/PUpdateFashionData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using testkit::FakeGameServer;
using Records = std::vector<std::tuple<int, int, int>>;  // id, chr, like_it

// The like flag defaults to 0, so tests about ownership or badges give only the id and the
// character.
std::shared_ptr<SprotoType::FashionData> Owned(int id, int chr, int like = 0) {
    auto r = std::make_shared<SprotoType::FashionData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_like_it(like);
    return r;
}

// Makes new record objects on every call, so a pushed record is never the same object as one
// already in the store.
sproto::RecordList<SprotoType::FashionData> List(const Records& records) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::FashionData>>>();
    for (auto [id, chr, like] : records) list->push_back(Owned(id, chr, like));
    return list;
}

// Flattens the store to plain tuples in store order. Comparing the records themselves would
// compare shared pointers, so two records with equal fields would count as different.
Records Of(const FashionProxy& store) {
    Records out;
    for (const auto& r : store.fashions) out.emplace_back(r->id(), r->chr(), r->like_it());
    return out;
}

// Answers a request of P with a reply of that result, filled by `fill`.
template <class P, class F>
FakeGameServer::Handler Answer(int result, F fill) {
    // Captures by value because the server keeps the handler and runs it after Answer has
    // returned. Each request gets its own response object.
    return [result, fill](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<typename P::response>();
        // The result goes both into the response record and into the Reply around it, so the two
        // agree.
        rsp->set_result(result);
        fill(*rsp);
        return FakeGameServer::Reply{rsp, result, {}};
    };
}
template <class P>
FakeGameServer::Handler Answer(int result) {
    // Fills nothing but the result. For PGetFashion this is the reply without a list.
    return Answer<P>(result, [](typename P::response&) {});
}

// Runs the store as the registered service over a connection to the local test server. `store` is
// borrowed from ProxyManager and is not to be used after UnInit in TearDown.
class FashionRequestsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Registers FashionProxy under its name, which has to happen before GetProxy can find it.
        OutfitsFeature::Install();
        ProxyManager::Instance()->Init();
        store = ProxyManager::GetProxy<FashionProxy>();
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the services go while the net layer is still up.
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }
    // The received requests of P in the order the server recorded them. A record of another type
    // under the same tag would give a null entry, because the cast is dynamic.
    template <class P>
    std::vector<std::shared_ptr<typename P::request>> Sent() {
        std::vector<std::shared_ptr<typename P::request>> out;
        for (const auto& r : server.Received())
            if (r.tag == P::Tag) out.push_back(std::dynamic_pointer_cast<typename P::request>(r.record));
        return out;
    }
    // Pumps until no request waits for its reply. It says nothing about pushes or about requests
    // sent without awaiting a reply; tests of those wait for something else.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    FashionProxy* store = nullptr;
};

TEST_F(FashionRequestsTest, EveryLoginReplacesTheOwnedOutfitsWithTheServersList) {
    // The server's list below lacks id 1, so a login that merged instead of replacing would leave
    // this record visible.
    store->fashions.push_back(Owned(1, 1));
    server.SetHandler(Protocol::PGetFashion::Tag, Answer<SprotoType::PGetFashion>(0, [](auto& rsp) {
                          rsp.set_data(List({{10001, 1, 1}, {11001, 1, 0}}));
                      }));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Of(*store), (Records{{10001, 1, 1}, {11001, 1, 0}}));

    // A failed fetch keeps the list; a reply without a list empties it.
    server.SetHandler(Protocol::PGetFashion::Tag, Answer<SprotoType::PGetFashion>(3));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Of(*store).size(), 2u);
    EXPECT_TRUE(world.LogContains("OnReceiveGetFashion 3"));
    server.SetHandler(Protocol::PGetFashion::Tag, Answer<SprotoType::PGetFashion>(0));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(store->fashions.empty());
    // One fetch per login, including the login after the failed one.
    EXPECT_EQ(server.CountOf(Protocol::PGetFashion::Tag), 3u);
}

// Slots that are missing leave no gap in the text: keys 4, 2, 7 and -1 give "12001,14001", since 7
// and -1 lie outside 0 to 4 and slots 0, 1 and 3 add neither an id nor a comma.
TEST_F(FashionRequestsTest, TheWearTextListsSlotsZeroToFourInOrder) {
    struct Case {
        std::map<int, int> slots;
        const char* text;
    } cases[] = {
        {{{1, 11001}, {0, 10001}}, "10001,11001"},
        {{}, ""},
        {{{4, 14001}, {2, 12001}, {7, 70001}, {-1, 5}}, "12001,14001"},
    };
    for (const Case& c : cases) store->RequestWearingFashion(1, c.slots);
    ASSERT_TRUE(Settled());
    auto sent = Sent<SprotoType::PSpecifyFashion>();
    ASSERT_EQ(sent.size(), 3u);
    // Matches requests to cases by position, which works because they were sent in the order of
    // the array.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]->chr(), 1);
        EXPECT_EQ(sent[i]->fashion(), cases[i].text);
    }
}

TEST_F(FashionRequestsTest, EachWearRequestKeepsItsOwnContinuation) {
    int result = 0;
    // Holds `result` by reference, so the change made while answering the first request is seen by
    // the second. The reply is built before the change and still carries 0.
    server.SetHandler(Protocol::PSpecifyFashion::Tag, [&result](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PSpecifyFashion::response>();
        rsp->set_result(result);
        FakeGameServer::Reply reply{rsp, result, {}};
        result = 7;  // the second request fails
        return reply;
    });
    std::vector<std::string> ran;
    store->RequestWearingFashion(1, {{0, 10001}}, [&] { ran.push_back("first"); });
    // Sent before the first reply is pumped, so both callbacks are pending together. With one
    // shared callback slot, the first success would run "second".
    store->RequestWearingFashion(1, {{0, 10002}}, [&] { ran.push_back("second"); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(world.LogContains("OnReceiveSpecifyFashion 7"));
}

TEST_F(FashionRequestsTest, ModeSwitchLikeAndRoomDialogueReport) {
    int switched = 0;
    server.SetHandler(Protocol::PChangeToRandomMode::Tag, Answer<SprotoType::PChangeToRandomMode>(0));
    store->RequestSwitchRandomCosplay(2, [&] { ++switched; });
    ASSERT_TRUE(Settled());
    // The same request is now refused with 4, so the callback does not run again and `switched`
    // stays at 1.
    server.SetHandler(Protocol::PChangeToRandomMode::Tag, Answer<SprotoType::PChangeToRandomMode>(4));
    store->RequestSwitchRandomCosplay(2, [&] { ++switched; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(switched, 1);
    ASSERT_EQ(Sent<SprotoType::PChangeToRandomMode>().size(), 2u);
    EXPECT_EQ(Sent<SprotoType::PChangeToRandomMode>()[0]->chr(), 2);

    server.SetHandler(Protocol::PLikeIt::Tag, Answer<SprotoType::PLikeIt>(5));
    // Owned with like 0, so the check after the refused request reads a real flag and not the -1
    // of an outfit that is not owned.
    store->fashions.push_back(Owned(10001, 1, 0));
    store->RequestLikeIt(10001);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<SprotoType::PLikeIt>().at(0)->id(), 10001);
    EXPECT_TRUE(world.LogContains("OnReceiveLikeIt 5"));
    EXPECT_EQ(store->IsLikeIt(10001), 0);  // the flag only comes with the push

    store->RequestFinishStandDlg(88);
    EXPECT_EQ(NetSender::PendingCount(), 0u);  // no reply is awaited
    // Settled would return at once here, as nothing is pending, so the arrival at the server is
    // checked directly.
    ASSERT_TRUE(ServerGot(Protocol::PFinsihFashionRoomDS::Tag, 1));
    EXPECT_EQ(Sent<SprotoType::PFinsihFashionRoomDS>().at(0)->id(), 88);
}

TEST_F(FashionRequestsTest, PushesReachTheStoreThroughTheConnection) {
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnFashionDataUpdate, [&](int, const EventArgs&) { ++updates; });
    auto push = std::make_shared<SprotoType::PUpdateFashionData::request>();
    push->set_data(List({{10003, 1, 1}}));
    server.Push(Protocol::PUpdateFashionData::Tag, push);
    // Waits for the event itself, because a push leaves no pending request for Settled to watch.
    ASSERT_TRUE(PumpUntil([&] { return updates == 1; }));
    EXPECT_EQ(Of(*store), (Records{{10003, 1, 1}}));
}

// ---- without a connection ----

class FashionStoreTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        outfittest::Player::Start();
        // Rows give id, character and type: 10001 is a suit, 11001 hair and 12001 a beard of
        // character 1, and 21001 is hair of character 2. Ids without a row, such as 99999, have no
        // known slot.
        outfittest::WriteTable(world, "FashionTable",
                               outfittest::Row(10001, 1, 0, "1") + "," + outfittest::Row(11001, 1, 1, "2") + "," +
                                   outfittest::Row(12001, 1, 2, "3") + "," + outfittest::Row(21001, 2, 1, "4"));
    }
    outfittest::Player player;
    // A plain member, not the registered service; the tests call its handlers and queries
    // directly.
    FashionProxy store;
};

TEST_F(FashionStoreTest, APushAppendsNewOutfitsAndReplacesKnownOnes) {
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnFashionDataUpdate, [&](int, const EventArgs& args) {
        ++updates;
        EXPECT_TRUE(args.empty());
    });
    store.fashions.push_back(Owned(10001, 1, 0));
    store.fashions.push_back(Owned(11001, 1, 0));
    auto push = std::make_shared<SprotoType::PUpdateFashionData::request>();
    // Two records of one new id: appended, then replaced; a known id replaced whole, in place.
    push->set_data(List({{30001, 3, 0}, {30001, 3, 1}, {10001, 9, 1}}));
    // The handler returns a null record, so there is nothing to answer the push with.
    EXPECT_EQ(store.OnUpdateFashionData(push), nullptr);
    // 10001 keeps the first position although its character changes from 1 to 9, and 11001, absent
    // from the push, is untouched. Three pushed records make one event.
    EXPECT_EQ(Of(store), (Records{{10001, 9, 1}, {11001, 1, 0}, {30001, 3, 1}}));
    EXPECT_EQ(updates, 1);
    // An empty push removes nothing and still tells the screens.
    store.OnUpdateFashionData(std::make_shared<SprotoType::PUpdateFashionData::request>());
    EXPECT_EQ(Of(store).size(), 3u);
    EXPECT_EQ(updates, 2);
}

TEST_F(FashionStoreTest, QueriesOverTheOwnedOutfits) {
    // The record of character 2 stands between those of character 1, so index 1 of the filtered
    // list shows both that it is skipped and that store order is kept.
    store.fashions = {Owned(10001, 1, 1), Owned(21001, 2, 0), Owned(11001, 1, 0)};
    EXPECT_EQ(store.IsLikeIt(10001), 1);
    EXPECT_EQ(store.IsLikeIt(11001), 0);
    EXPECT_EQ(store.IsLikeIt(12001), -1);  // not owned
    EXPECT_TRUE(store.HasFashion(21001));
    EXPECT_FALSE(store.HasFashion(12001));
    ASSERT_EQ(store.GetOwnedFashions(1).size(), 2u);
    EXPECT_EQ(store.GetOwnedFashions(1)[1]->id(), 11001);
    // The search starts at 1, and no owned record has that id.
    EXPECT_EQ(store.GetBagUniqId(), 1);
    // HasWearing reads the character's `fashion` text and not the store, so owning 21001 does not
    // help character 2, who has no record yet.
    player.Character(1, "10001,11001");
    EXPECT_TRUE(FashionProxy::HasWearing(1, 11001));
    EXPECT_FALSE(FashionProxy::HasWearing(1, 12001));
    EXPECT_FALSE(FashionProxy::HasWearing(2, 21001));  // no record of character 2
}

TEST_F(FashionStoreTest, BadgesCountOnlyOnceOutfitsAreOpen) {
    // 99999 is owned and marked as new below but has no table row, so it must light no badge.
    // 10001 is owned but not marked, so the suit badge stays off.
    store.fashions = {Owned(10001, 1), Owned(11001, 1), Owned(21001, 2), Owned(99999, 1)};
    player.Badges(RedPointModuleType::Fashion, {11001, 21001, 99999});
    auto badges = [&](const BadgeContext& context) {
        std::vector<bool> on;
        // Asks one id beyond each end of the range as well: 30000 and 30006 must answer false. The
        // position in the result is the id minus 30000.
        for (int id = 30000; id <= 30006; ++id) on.push_back(store.GetRedPoint({id, context}));
        return on;
    };
    const std::vector<bool> none(7, false);
    EXPECT_EQ(badges(1), none);  // no record of character 1
    // One below kOpenState, so the badges stay off although the record now exists; 100 is the
    // first value that turns them on.
    player.Character(1, "", 99);
    EXPECT_EQ(badges(1), none);
    player.Character(1, "", 100);
    // 11001 has type 1, so it lights 30001 + 1 = 30002, at position 2.
    EXPECT_EQ(badges(1), (std::vector<bool>{false, false, true, false, false, false, false}));  // 30002: hair
    EXPECT_EQ(badges(MainRedPointData{1, 0, 0}), badges(1));  // the main screen's context
    EXPECT_EQ(badges({}), none);  // a context that names no character
    player.Character(2, "", 100);
    // Here the badge comes from 21001, the marked hair of character 2.
    EXPECT_EQ(badges(2), (std::vector<bool>{false, false, true, false, false, false, false}));
    // Both characters are still open and still own the outfits; without the server's marks no
    // badge remains.
    player.Badges(RedPointModuleType::Fashion, {});
    EXPECT_EQ(badges(1), none);
}

}  // namespace
}  // namespace Norvane
