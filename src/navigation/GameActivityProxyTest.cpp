// The event service's frame and its main-map family on the wire, against the fault-injecting
// test server: the login fetches in their order, the push bindings, the fetch, the pushes and
// their merge, the vote and the place entry, refusals.
#include "navigation/GameActivityProxy.h"

#include "navigation/ActivityLoginFetches.h"
#include "navigation/EventBadges.h"

#include "navigation/NavigationTestSupport.h"
#include "net/NetReceiver.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PLikeOrNotMainMapHottest.h"
#include "protocol/SprotoType/PUpdateMainMapDateData.h"
#include "protocol/SprotoType/PUpdateMainMapEventData.h"
#include "protocol/SprotoType/PUpdateMainMapSceneData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using navtest::Answer;
using navtest::Date;
using navtest::Event;
using navtest::Scene;
using navtest::Scenes;

// A null list and an empty list both give an empty vector, so a test that cares about the
// difference checks the pointer itself.
std::vector<int> Ids(const GameActivityProxy::SceneList& list) {
    std::vector<int> ids;
    if (list)
        for (const auto& s : *list) ids.push_back(s->id());
    return ids;
}

// Adds the scene push to the shared fixture; the event and date pushes are built by hand in the
// one test that sends them.
class GameActivityProxyTest : public navtest::NavTest {
protected:
    void PushScenes(sproto::RecordList<MainMapSceneData> scenes) {
        auto push = std::make_shared<PUpdateMainMapSceneData::request>();
        push->set_data(std::move(scenes));
        PushRecord(PUpdateMainMapSceneData::Tag, push);
    }
};

// A family state of the test's own. `Family<FamilyState>()` must hand back the same instance on
// each call for the count to add up: nine fetches that each raise it by one leave 9.
struct FamilyState {
    int fetched = 0;
};

TEST_F(GameActivityProxyTest, TheLoginFetchesRunInTheirOrderWithTheMapAtItsPlace) {
    std::vector<std::pair<std::string, std::int64_t>> calls;  // the fetch and the session counter then
    auto fetch = [&calls](std::string name) {
        return [&calls, name](const auto& f) {
            calls.emplace_back(name, NetSender::CurrentSession());
            // `f` has a dependent type here, so the call needs the `template` keyword to parse.
            ++f.proxy.template Family<FamilyState>().fetched;
        };
    };
    Ports::StandEntry<FetchSevenDaysData>(fetch("seven days"));
    Ports::StandEntry<FetchDailySignIn>(fetch("sign-in"));
    Ports::StandEntry<FetchFundData>(fetch("funds"));
    Ports::StandEntry<FetchDIYData>(fetch("DIY"));
    Ports::StandEntry<FetchCollectMapData>(fetch("collect map"));
    Ports::StandEntry<FetchSecretsData>(fetch("secrets"));
    Ports::StandEntry<FetchRechargeData>(fetch("recharge"));
    Ports::StandEntry<FetchFundEventData>(fetch("fund event"));
    Ports::StandEntry<FetchHideAndSeekData>(fetch("hide and seek"));
    // The answer has to be in place before the login event, because the event itself sends the
    // map's fetch.
    ServeMap(Scenes({Scene(1001, 1)}));
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0].first, "seven days");
    EXPECT_EQ(calls[5].first, "secrets");
    EXPECT_EQ(calls[6].first, "recharge");
    EXPECT_EQ(calls[8].first, "hide and seek");
    EXPECT_EQ(calls[6].second, calls[5].second + 1) << "the map's fetch goes out between the secrets and the top-up";
    EXPECT_EQ(map->Family<FamilyState>().fetched, 9) << "a family's state lives on the service";
    ASSERT_TRUE(ServerGot(PGetMainMapData::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ids(map->GetMainMapSceneData()), std::vector<int>{1001});
    EXPECT_EQ(posts, 0) << "a fetch posts nothing";

    // A second login fetches again.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // Nine calls from the first login and nine from the second; the handler stays subscribed after
    // it has run.
    EXPECT_EQ(calls.size(), 18u);
    ASSERT_TRUE(ServerGot(PGetMainMapData::Tag, 2));
}

TEST_F(GameActivityProxyTest, RegistrationBindsThePushesByTypeAndRemovalUnbindsThem) {
    EXPECT_EQ(map->ProxyName(), "GameActivityProxy");
    ASSERT_NE(map->GetHideAndSeekData(), nullptr) << "the hide-and-seek record exists from the start";
    EXPECT_FALSE(map->GetHideAndSeekData()->pos_list());
    EXPECT_FALSE(map->GetRedPoint({1, {}}));

    // The service is taken down first so that the handlers below are bound while none is
    // registered; the next `Init` creates a service that picks them up.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateMainMapSceneData>());
    std::vector<std::pair<std::string, GameActivityProxy*>> heard;
    auto& seams = GameActivityProxy::Seams::Instance();
    // The handlers write into `heard` by reference, which ties them to this test's scope until the
    // seams are disposed of at its end.
    seams.BindPush<Protocol::PUpdateActivityTotalRechargeData>([&](GameActivityProxy& p, const RecordPtr&) {
        heard.emplace_back("recharge", &p);
        return RecordPtr{};
    });
    seams.BindPush<Protocol::PUpdateActivitySecretsData>([&](GameActivityProxy& p, const RecordPtr&) {
        heard.emplace_back("secrets", &p);
        return RecordPtr{};
    });
    // Lights badge 7 and nothing else, so the questions for 7 and 8 below show that the answer
    // comes from this port and is passed through unchanged.
    struct Badges final : EventBadges {
        bool Lit(GameActivityProxy&, const BadgeQuestion& q) override { return q.id == 7; }
    };
    Ports::Stand<EventBadges>(std::make_shared<Badges>());

    ProxyManager::Instance()->Init();
    // `UnInit` dropped the service the fixture's pointer referred to, so the pointer is fetched
    // anew before it is compared or used.
    map = ProxyManager::GetProxy<GameActivityProxy>();
    for (auto handler : {NetReceiver::GetHandler<Protocol::PUpdateActivitySecretsData>(),
                         NetReceiver::GetHandler<Protocol::PUpdateActivityTotalRechargeData>()}) {
        ASSERT_TRUE(handler);
        // A null record is enough, since the bound handlers look only at the service they are
        // given.
        handler(nullptr);
    }
    // The order is that of the loop above, secrets before recharge, although recharge was bound
    // first.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, GameActivityProxy*>>{{"secrets", map}, {"recharge", map}}))
        << "each push reaches its own handler with the registered service";
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateFundData>()) << "a push nobody bound has no handler";
    EXPECT_TRUE(NetReceiver::GetHandler<Protocol::PUpdateMainMapSceneData>());
    EXPECT_TRUE(NetReceiver::GetHandler<Protocol::PUpdateMainMapEventData>());
    EXPECT_TRUE(map->GetRedPoint({7, {}}));
    EXPECT_FALSE(map->GetRedPoint({8, {}}));

    ProxyManager::Instance()->UnInit();
    for (auto handler : {NetReceiver::GetHandler<Protocol::PUpdateActivitySecretsData>(),
                         NetReceiver::GetHandler<Protocol::PUpdateActivityTotalRechargeData>(),
                         NetReceiver::GetHandler<Protocol::PUpdateMainMapSceneData>(),
                         NetReceiver::GetHandler<Protocol::PUpdateMainMapEventData>(),
                         NetReceiver::GetHandler<Protocol::PUpdateMainMapDateData>()})
        EXPECT_FALSE(handler);
    ProxyManager::Instance()->Init();
    // The bindings live in the seams and not in the service, so they outlast `UnInit` and the
    // third service gets them without a new `BindPush`.
    auto* again = ProxyManager::GetProxy<GameActivityProxy>();
    ASSERT_TRUE(NetReceiver::GetHandler<Protocol::PUpdateActivitySecretsData>());
    // The third entry in `heard`, after the two from the loop; its service pointer has to be the
    // new one.
    NetReceiver::GetHandler<Protocol::PUpdateActivitySecretsData>()(nullptr);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().second, again) << "a new service binds again, to itself";
    ProxyManager::Instance()->UnInit();
    // This has to come before `heard` goes out of scope: the seams are a shared instance, and a
    // later service would otherwise bind handlers that refer to a dead list.
    GameActivityProxy::Seams::Dispose();  // the bindings hold this test's lists
}

TEST_F(GameActivityProxyTest, AFetchStoresThePartsInTheServersOrder) {
    EXPECT_FALSE(map->GetMainMapSceneData());
    EXPECT_EQ(map->GetMainMapDataById(1), nullptr) << "nothing before the first fetch";

    // The ids are deliberately out of order, and place 2 has state 0: a fetch neither sorts the
    // list nor drops such places.
    ServeMap(Scenes({Scene(3, 1), Scene(1, 1), Scene(2, 0)}), Event(1, 5), Date(3, 1000));
    Fetch();
    EXPECT_EQ(Ids(map->GetMainMapSceneData()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(map->GetMainMapDataById(2)->state(), 0);
    EXPECT_EQ(map->GetMainMapDataById(9), nullptr);
    EXPECT_EQ(map->GetMainMapEventData()->event_id(), 5);
    EXPECT_EQ(map->GetMainMapDateData()->date_scene_id(), 3);
    EXPECT_EQ(posts, 0);

    // A refused fetch keeps what is stored and calls nothing back.
    errorRows[7] = ErrorCodeRow{};
    // The refused answer still carries scene 8, so storing it in spite of the error code would
    // show in the ids below.
    ServeMap(Scenes({Scene(8, 1)}), nullptr, nullptr, 7);
    bool called = false;
    map->RequestMainMapData([&] { called = true; });
    ASSERT_TRUE(ServerGot(PGetMainMapData::Tag, 2));
    // Waiting until everything has settled gives the negative checks their meaning; right after
    // the request, nothing would have been called in any case.
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called);
    EXPECT_EQ(Ids(map->GetMainMapSceneData()), (std::vector<int>{3, 1, 2}));
}

TEST_F(GameActivityProxyTest, PushesReplaceWholeRecordsAppendAndSortById) {
    // A push before any fetch starts the list.
    PushScenes(Scenes({Scene(7, 1)}));
    EXPECT_EQ(Ids(map->GetMainMapSceneData()), std::vector<int>{7});

    // The fetch replaces the pushed list outright: place 7 is gone from the ids checked after the
    // next push.
    ServeMap(Scenes({Scene(3, 1, 11001, 1), Scene(1, 1)}));
    Fetch();
    // The first push has already posted, so the later checks count from here.
    const int before = posts;
    // The stored record 3 has an activity and this one leaves the field unset. A merge field by
    // field would keep the old activity; replacing the record loses it.
    auto bare = std::make_shared<MainMapSceneData>();
    bare->set_id(3);
    bare->set_state(0);
    PushScenes(Scenes({bare, Scene(2, 1)}));
    // From the fetched 3, 1 the push replaces 3 in place and appends 2, giving 3, 1, 2, which is
    // then sorted to 1, 2, 3.
    EXPECT_EQ(Ids(map->GetMainMapSceneData()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(map->GetMainMapDataById(3)->HasActivity_id()) << "the pushed record replaces the whole record";
    EXPECT_EQ(map->GetMainMapDataById(3)->state(), 0);
    EXPECT_EQ(posts, before + 1);

    PushScenes(Scenes({}));
    EXPECT_EQ(posts, before + 2) << "an empty push still posts";

    auto event = std::make_shared<PUpdateMainMapEventData::request>();
    event->set_data(Event(2, 4));
    PushRecord(PUpdateMainMapEventData::Tag, event);
    EXPECT_EQ(map->GetMainMapEventData()->event_type(), 2);
    auto date = std::make_shared<PUpdateMainMapDateData::request>();
    date->set_data(Date(-1, 0));
    PushRecord(PUpdateMainMapDateData::Tag, date);
    EXPECT_EQ(map->GetMainMapDateData()->date_scene_id(), -1);
    // Two scene pushes, one event push and one date push, with one post for each.
    EXPECT_EQ(posts, before + 4);
}

TEST_F(GameActivityProxyTest, OnlyAnAcceptedVoteReplacesTheEntry) {
    ServeMap(Scenes({Scene(1, 1)}), Event(2, 1));
    Fetch();
    // The row's key is the code that the refusing answer below returns.
    errorRows[7] = ErrorCodeRow{};
    server.SetHandler(PLikeOrNotMainMapHottest::Tag, Answer<PLikeOrNotMainMapHottest>(7, [](auto&) {}));
    map->RequestMainMapLike(1);
    // The refused vote posts too, and that post is the signal to wait for. The count starts at
    // zero because the fetch posted nothing.
    ASSERT_TRUE(PumpUntil([&] { return posts == 1; }));
    ASSERT_NE(map->GetMainMapEventData(), nullptr) << "a refused vote keeps the stored entry";
    EXPECT_EQ(map->GetMainMapEventData()->like(), 0);

    server.SetHandler(PLikeOrNotMainMapHottest::Tag,
                      Answer<PLikeOrNotMainMapHottest>(0, [](auto& rsp) { rsp.set_data(Event(2, 1, 0, 2)); }));
    map->RequestMainMapLike(2);
    // The accepted vote adds the second post; the entry now stored is the one from the answer,
    // with `like` 2.
    ASSERT_TRUE(PumpUntil([&] { return posts == 2; }));
    EXPECT_EQ(map->GetMainMapEventData()->like(), 2);
    EXPECT_EQ(LastSent<PLikeOrNotMainMapHottest>()->like(), 2);
}

TEST_F(GameActivityProxyTest, AnAcceptedEntryCallsBackWithItsRecords) {
    server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(0, [](auto& rsp) {
                          auto entry = std::make_shared<MainMapEntrySceneData>();
                          entry->set_effect_type(2);
                          entry->set_effect_id(301);
                          rsp.set_data(entry);
                      }));
    // Starts out null and serves as the wait condition, so the callback must deliver a record for
    // the test to go on.
    GameActivityProxy::EntryRecord got;
    map->RequestEnterMap(1005, -1, [&](const auto& entry, const auto& garden) {
        got = entry;
        // The answer sets only the entry's data, so the garden argument arrives as null.
        EXPECT_EQ(garden, nullptr);
    });
    ASSERT_TRUE(PumpUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->effect_id(), 301);
    auto sent = LastSent<PEnterMainMapScene>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 1005);
    EXPECT_EQ(sent->chr(), -1);

    errorRows[7] = ErrorCodeRow{};
    server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(7, [](auto&) {}));
    bool called = false;
    map->RequestEnterMap(1005, -1, [&](const auto&, const auto&) { called = true; });
    // The count is 2 because the accepted entry above was the first request with this tag.
    ASSERT_TRUE(ServerGot(PEnterMainMapScene::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called) << "a refused entry goes no further";
}

}  // namespace
}  // namespace Norvane
