/*
 * Drives the room proxy against a fake game server and compares the records it holds, the events
 * it posts and the answers its callers get. Records come in by HoldGoods, by Push or by the login
 * fetch, and are mostly read back through Held as pairs of id and state. Replies and pushes need
 * the world to run, so the tests wait with PumpUntil or Settled before they check.
 */
#include "rooms/RoomProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "rooms/RoomsTestSupport.h"

namespace Norvane {
namespace {

using namespace roomstest;

class RoomProxyTest : public RoomsTest {
protected:
    // The pairs keep the order of the proxy's list and leave out other characters, so comparing
    // the whole vector checks membership, state and position at once.
    std::vector<std::pair<int, int>> Held(int chr) const {
        std::vector<std::pair<int, int>> out;
        for (const auto& g : rooms->GetRoomDataByChrId(chr)) out.emplace_back(g->id(), g->state());
        return out;
    }
    // The push travels through the fake server under its protocol tag instead of calling the
    // handler, so a caller has to pump the world before looking at the result.
    void Push(std::vector<std::shared_ptr<SprotoType::RoomGoodsData>> goods) {
        auto push = std::make_shared<SprotoType::PUpdateRoomGoodsData::request>();
        push->set_data(GoodsList(std::move(goods)));
        server.Push(Protocol::PUpdateRoomGoodsData::Tag, push);
    }
};

TEST_F(RoomProxyTest, ThePushReplacesInPlaceAppendsNewRecordsAndPostsOnce) {
    // Goods takes the id, the character and the state: 102 starts out cooling.
    HoldGoods({Goods(101, 1, 1), Goods(102, 1, 0)});
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnRoomItemDataUpdate,
                                               [&](int, const EventArgs&) { ++updates; });
    Push({Goods(102, 1, 1), Goods(205, 1, 0)});
    ASSERT_TRUE(PumpUntil([&] { return updates > 0; }));
    // The wait above ends at the first event; two more frames give a second one the chance to show
    // up in the count.
    world.StepFrames(2, 0.0);
    // 102 keeps its second place with the new state, 205 goes to the end, and 101, which the push
    // did not mention, stays as it was.
    EXPECT_EQ(Held(1), (std::vector<std::pair<int, int>>{{101, 1}, {102, 1}, {205, 0}}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(rooms->GetRoomDataById(205)->state(), 0);

    // A second fetch replaces the list; the map keeps what it knew.
    HoldGoods({Goods(301, 2, 1)});
    // Character 1 has nothing in the new list, yet 101 can still be found by id. A hit by id
    // therefore does not prove that the record is in the current list.
    EXPECT_TRUE(Held(1).empty());
    ASSERT_NE(rooms->GetRoomDataById(101), nullptr);
    EXPECT_EQ(Held(2), (std::vector<std::pair<int, int>>{{301, 1}}));
}

TEST_F(RoomProxyTest, TheLoginFetchFillsTheListAndARefusalKeepsIt) {
    server.SetHandler(Protocol::PGetRoomGoods::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetRoomGoods::response>();
        rsp->set_result(0);
        rsp->set_data(GoodsList({Goods(7, 1, 1)}));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    // This event starts the fetch, so the handler has to be installed before it is sent.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete, {});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held(1), (std::vector<std::pair<int, int>>{{7, 1}}));
    server.SetHandler(Protocol::PGetRoomGoods::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetRoomGoods::response>();
        // A refusal carries a result and no data; taking it as an empty list would wipe what the
        // first login brought.
        rsp->set_result(5);
        return FakeGameServer::Reply{rsp, 5, {}};
    });
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete, {});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Held(1), (std::vector<std::pair<int, int>>{{7, 1}}));
}

TEST_F(RoomProxyTest, TheRoomBadgeWantsAReadyRecordOfTheCharacterWhoseConditionHolds) {
    WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"character":1,"stateCond":-1},
                                    {"id":2,"type":1,"character":1,"stateCond":1},
                                    {"id":3,"type":1,"character":1,"stateCond":5})");
    MainRedPointData room1{1, 0, 0};
    EXPECT_FALSE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, room1})) << "nothing held";
    HoldGoods({Goods(1, 1, 0), Goods(2, 1, 1), Goods(3, 1, 1), Goods(4, 1, 1)});
    EXPECT_FALSE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, room1}))
        << "cooling, couple-only while not a couple, never usable, and no table row";
    // Record 2 turns the answer: it is ready and its condition 1 now holds. Record 1 is still
    // cooling.
    character->set_cp_state(1);
    EXPECT_TRUE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, room1}));
    EXPECT_FALSE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, 1})) << "a plain integer is not a context";
    EXPECT_FALSE(rooms->GetRedPoint({10004, room1}));
    EXPECT_FALSE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, MainRedPointData{2, 0, 0}}));
    // With the couple gone again, the badge has to come from record 1 alone, now ready and without
    // a condition.
    character->set_cp_state(0);
    HoldGoods({Goods(1, 1, 1)});
    EXPECT_TRUE(rooms->GetRedPoint({RoomProxy::kRoomRedPointId, room1}));
}

TEST_F(RoomProxyTest, EveryRequestAnswersItsOwnCallerOnce) {
    server.SetHandler(Protocol::PEnterRoom::Tag, [](const FakeGameServer::Request& r) {
        auto req = std::dynamic_pointer_cast<SprotoType::PEnterRoom::request>(r.record);
        auto rsp = std::make_shared<SprotoType::PEnterRoom::response>();
        const int result = req && req->chr() == 3 ? 9 : 0;
        rsp->set_result(result);
        // Ten times the character marks each reply with its request: 1 gives 10 and 2 gives 20,
        // while 3 is refused with result 9.
        rsp->set_effect_type(req ? req->chr() * 10 : 0);
        rsp->set_effect_id(7);
        return FakeGameServer::Reply{rsp, result, {}};
    });
    std::vector<std::string> answers;
    auto record = [&answers](const char* who) {
        return [&answers, who](std::optional<PlayerEnterRoomEvent> e) {
            answers.push_back(std::string(who) + ":" + (e ? std::to_string(e->event_type) : "none"));
        };
    };
    // All three are sent before anything settles, so a continuation overwritten by a later request
    // would show as a wrong or missing letter.
    rooms->RequestEnterRoom(1, record("a"));
    rooms->RequestEnterRoom(2, record("b"));
    rooms->RequestEnterRoom(3, record("c"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(answers, (std::vector<std::string>{"a:10", "b:20", "c:none"}));

    AnswerUse(0, {Item(1, 2, 5)});
    std::vector<int> uses;
    rooms->RequestFinishInteraction(802, [&](const RoomProxy::ItemList* items) {
        // Records the number of items, or -1 when there are none.
        uses.push_back(items && *items ? static_cast<int>((*items)->size()) : -1);
    });
    ASSERT_TRUE(Settled());
    AnswerUse(4);
    rooms->RequestFinishInteraction(802, [&](const RoomProxy::ItemList* items) { uses.push_back(items ? 1 : -1); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(uses, (std::vector<int>{1, -1}));
}

TEST_F(RoomProxyTest, TheClientStatusIsKeptPerObject) {
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnRoomItemDataUpdate,
                                               [&](int, const EventArgs&) { ++updates; });
    // The second argument is no fallback: 0 still gives -1 while nothing is stored, and 99 below
    // does not hide the stored 3.
    EXPECT_EQ(rooms->GetRoomGoodsStatus(5, 0), -1);
    rooms->SetRoomGoodsStatus(5, 3);
    EXPECT_EQ(rooms->GetRoomGoodsStatus(5, 99), 3);
    // No frame runs in between, so the event has to be sent from within SetRoomGoodsStatus.
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace Norvane
