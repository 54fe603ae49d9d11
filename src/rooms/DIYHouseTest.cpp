// The DIY house on the grab-bag service, on the wire: the login fetch, a refused fetch, the push's
// merge (dropped before the first fetch, one event each), the order of the finish's fields and
// the finish's failure callback, and the event list's fetch-then-open request.
#include "rooms/DIYHouse.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PDIYCheckPrompt.h"
#include "protocol/SprotoType/PDIYEndClick.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "protocol/SprotoType/PUpdateDIYData.h"
#include "testkit/Answer.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using testkit::FakeGameServer;

// Sets all three fields even when shown is left at 0, so an order built here has each of them
// present.
std::shared_ptr<DIYActivityData> Order(int quest, int state, int shown = 0) {
    auto o = std::make_shared<DIYActivityData>();
    o->set_donut_quest_id(quest);
    o->set_state(state);
    o->set_show_prompt(shown);
    return o;
}

// An empty argument gives a list that is present but has no entries, which is not the same as a
// null list.
sproto::RecordList<DIYActivityData> Orders(std::vector<std::shared_ptr<DIYActivityData>> orders) {
    return std::make_shared<std::vector<std::shared_ptr<DIYActivityData>>>(std::move(orders));
}

// Sets all six fields, so a record served from here is complete. The firstSP of 7 acts as a
// marker: a later push that leaves the field out must not disturb it.
std::shared_ptr<DIYData> Shop(int prompt, sproto::RecordList<DIYActivityData> orders) {
    auto d = std::make_shared<DIYData>();
    d->set_game_num(0);
    d->set_prompt(prompt);
    d->set_activity_data(std::move(orders));
    d->set_firstSP(7);
    d->set_endingSP(-1);
    d->set_achievementchr(-1);
    return d;
}

using testkit::Answer;

// Each test runs against the fake server with the login event not yet sent, so no record is held
// until the test fetches one. The updates counter starts at 0 and is shared by Push and the
// expectations on event counts.
class DIYHouseTest : public nettest::NetTest {
protected:
    // The proxy is looked up only after Init. A failed assertion here keeps the test body from
    // running, which matters because Family dereferences grabBag without a check.
    void SetUp() override {
        NetTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        NavigationFeature::Install();
        DIYHouse::Install();
        ProxyManager::Instance()->Init();
        grabBag = ProxyManager::GetProxy<GameActivityProxy>();
        ASSERT_NE(grabBag, nullptr);
        ASSERT_TRUE(ConnectNow());
        // The listener captures the fixture itself, so TearDown has to clear it before the fixture
        // is destroyed.
        subscriptions.Listen(GameSystemEvents::OnDIYDataUpdate, [this](int, const EventArgs&) { ++updates; });
    }
    // Undoes SetUp from the end: the listener goes first, so nothing posted while the services
    // shut down can reach the counter.
    void TearDown() override {
        subscriptions.Clear();
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }
    DIYHouse& Family() { return DIYHouse::Of(*grabBag); }
    // True once no request is waiting for its reply. ServerGot only shows that a request arrived,
    // so the tests call this as well before they check what the reply did.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // Replaces the handler for later fetches, so a test can serve one answer, fetch, then serve
    // another. With null data the reply has no record set. The handler shares the record rather
    // than copying it.
    void Serve(std::shared_ptr<DIYData> data, int result = 0) {
        if (result) errorRows[result] = ErrorCodeRow{};
        server.SetHandler(PGetDIYData::Tag, Answer<PGetDIYData>(result, [data](PGetDIYData::response& r, auto) {
                              if (data) r.set_data(data);
                          }));
    }
    // Waits for the update event, which works even for a push that is dropped, since that posts
    // too. The counter is read before sending, so the wait is for a new event and not an earlier
    // one. A failed wait ends only this helper, not the calling test.
    void Push(std::shared_ptr<DIYData> data) {
        const int before = updates;
        auto push = std::make_shared<PUpdateDIYData::request>();
        if (data) push->set_data(std::move(data));
        server.Push(PUpdateDIYData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return updates > before; }));
    }
    // Reduces the held orders to pairs of quest id and state, in list order. A missing record, a
    // null list and an empty list all come out empty, so a test that must tell them apart checks
    // GetDIYData itself.
    std::vector<std::pair<int, int>> Held() {
        std::vector<std::pair<int, int>> out;
        const auto& d = Family().GetDIYData();
        if (d && d->activity_data())
            for (const auto& o : *d->activity_data()) out.emplace_back(o->donut_quest_id(), o->state());
        return out;
    }

    GameActivityProxy* grabBag = nullptr;
    EventSubscriptions subscriptions;
    int updates = 0;
};

TEST_F(DIYHouseTest, PushesBeforeTheFetchAreDroppedAndLaterOnesMergeTheirPresentFields) {
    // Quest 9 is in no later record, so it would show up in Held if this push had been kept.
    Push(Shop(5, Orders({Order(9, 0)})));
    EXPECT_EQ(updates, 1) << "a dropped push still posts";
    EXPECT_EQ(Family().GetDIYData(), nullptr);

    Serve(Shop(2, Orders({Order(1, 0), Order(2, 0)})));
    // The login event alone must cause the fetch; the test makes no direct request. The handler is
    // set first, so the answer is ready when the request arrives.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(ServerGot(PGetDIYData::Tag, 1));
    ASSERT_TRUE(Settled());
    ASSERT_NE(Family().GetDIYData(), nullptr);
    EXPECT_EQ(updates, 1) << "the fetch posts nothing";
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));

    // Only the tips left.
    auto tips = std::make_shared<DIYData>();
    // Only prompt is set, going from 2 to 1. A merge that also copied unset fields would lose the
    // firstSP of 7 and both orders.
    tips->set_prompt(1);
    Push(tips);
    EXPECT_EQ(Family().GetDIYData()->prompt(), 1);
    EXPECT_EQ(Family().GetDIYData()->firstSP(), 7);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));

    // A present order list replaces the stored one whole.
    auto orders = std::make_shared<DIYData>();
    // The held pairs {1, 0} and {2, 0} become just {2, 1}. Merging by quest id would have left
    // quest 1 in the list.
    orders->set_activity_data(Orders({Order(2, 1)}));
    orders->set_endingSP(40);
    Push(orders);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(Family().GetDIYData()->endingSP(), 40);
    EXPECT_EQ(Family().GetDIYData()->prompt(), 1);

    // A push without a record posts and changes nothing.
    Push(nullptr);
    // One dropped push, the tips, the order list and the empty push make four events; the fetch
    // added none.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(DIYHouseTest, ARefusedFetchKeepsTheRecordAndCallsNothing) {
    Serve(Shop(2, Orders({Order(1, 0)})));
    int calls = 0;
    Family().RequestDIYData([&] { ++calls; });
    ASSERT_TRUE(ServerGot(PGetDIYData::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    // Keeps the pointer itself, so the comparison after the refusal asks for the very same record
    // object, not merely equal contents.
    const auto held = Family().GetDIYData();

    // The refused answer is set up with prompt 0 and no orders, unlike the held record, under
    // result code 9. The same code must then appear in the log line.
    Serve(Shop(0, Orders({})), 9);
    Family().RequestDIYData([&] { ++calls; });
    ASSERT_TRUE(ServerGot(PGetDIYData::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Family().GetDIYData(), held);
    EXPECT_EQ(LogCount("RequestDIYData : 9"), 1);
}

// Start, tip and finish go out without waiting in between, so this also shows that each reply
// reaches its own continuation. The single Settled call after the finish covers all three.
TEST_F(DIYHouseTest, StartTipAndFinishSendTheirFieldsAndCallBackOnTheirOutcome) {
    int started = 0, tipped = 0, failed = 0;
    server.SetHandler(PDIYStartClick::Tag, Answer<PDIYStartClick>(0, [](auto&, auto) {}));
    Family().RequestStartMake(3, [&] { ++started; });
    errorRows[11] = ErrorCodeRow{};
    server.SetHandler(PDIYCheckPrompt::Tag, Answer<PDIYCheckPrompt>(11, [](auto&, auto) {}));
    Family().RequestShowTips(3, [&] { ++tipped; });
    DIYHouse::Items paid;
    server.SetHandler(PDIYEndClick::Tag, Answer<PDIYEndClick>(0, [](PDIYEndClick::response& r, auto) {
                          auto item = std::make_shared<ItemData>();
                          item->set_item_id(1);
                          item->set_count(30);
                          r.set_items(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item));
                      }));
    // The id 3 and the result value 2 differ on purpose, so swapped arguments would fail the
    // checks on the sent request.
    Family().RequestFinishMake(3, 2, [&](const DIYHouse::Items& items) { paid = items; }, [&] { ++failed; });
    ASSERT_TRUE(ServerGot(PDIYEndClick::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(tipped, 0) << "a refused tip calls nothing";
    // Must be fatal: the next line reads the first item and would be invalid on a null or empty
    // list.
    ASSERT_TRUE(paid && paid->size() == 1u);
    EXPECT_EQ((*paid)[0]->count(), 30);
    EXPECT_EQ(failed, 0);

    // Keeps the last matching request. Only one finish has been sent at this point, so that is the
    // one with result value 2.
    std::shared_ptr<PDIYEndClick::request> sent;
    for (const auto& r : server.Received())
        if (r.tag == PDIYEndClick::Tag) sent = std::dynamic_pointer_cast<PDIYEndClick::request>(r.record);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->result_value(), 2);
    EXPECT_EQ(sent->id(), 3);
    // On the wire the count sits at tag 0: read as a record whose tag 0 is `id`, it is the id.
    PDIYStartClick::request atTagZero;
    ASSERT_TRUE(atTagZero.decodeAt(sent->encodeToBytes()));
    EXPECT_EQ(atTagZero.id(), 2);

    errorRows[12] = ErrorCodeRow{};
    server.SetHandler(PDIYEndClick::Tag, Answer<PDIYEndClick>(12, [](auto&, auto) {}));
    // Clears the items left by the accepted finish; otherwise the final null check could not tell
    // whether the success callback had run again.
    paid = nullptr;
    Family().RequestFinishMake(3, 0, [&](const DIYHouse::Items& items) { paid = items; }, [&] { ++failed; });
    // The server's count runs over the whole test, so the second finish is awaited as 2, not 1.
    ASSERT_TRUE(ServerGot(PDIYEndClick::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, nullptr);
}

// The same order and prompt are served twice, first refused with code 13 and then accepted. Only
// the result differs, so it alone decides whether the callback runs: opened stays 0, then becomes
// 1.
TEST_F(DIYHouseTest, TheEventListsFetchAnswersOnlyAfterAnAcceptedOne) {
    int opened = 0;
    Serve(Shop(2, Orders({Order(1, 0)})), 13);
    Family().RequestDIYData([&] { ++opened; });
    ASSERT_TRUE(ServerGot(PGetDIYData::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(opened, 0);
    Serve(Shop(2, Orders({Order(1, 0)})));
    Family().RequestDIYData([&] { ++opened; });
    ASSERT_TRUE(ServerGot(PGetDIYData::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(opened, 1);
    ASSERT_NE(Family().GetDIYData(), nullptr);
}

}  // namespace
}  // namespace Norvane
