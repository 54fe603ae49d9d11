// The collect map's family on the grab-bag service against the fault-injecting server: the login
// fetch and the event list's entry request, the order of callbacks and events, the badge check,
// replies and pushes without a record, the refused feeding and the shop's goods states.
#include "festivals/CollectMapEvent.h"

#include "events/EventsTestSupport.h"
#include "events/FetchCollectMap.h"
#include "festivals/FestivalsFeature.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PActivityLottery.h"
#include "protocol/SprotoType/PBuyActivityDrawingGoods.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivityShopData.h"
#include "protocol/SprotoType/PUpdateActivityDrawingData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// Sets the values the badge rule is tested with. The activity id equals the one the badge test
// marks, otherwise the check would clear a different point.
std::shared_ptr<ActivityDrawingData> Drawing(int fragments, int cost, int state, int lotteryMapId = 0) {
    auto d = std::make_shared<ActivityDrawingData>();
    d->set_map_fragment_count(fragments);
    d->set_draw_map_cost(cost);
    d->set_state(state);
    d->set_lottery_map_id(lotteryMapId);
    d->set_activity_id(10001);
    d->set_map_ids(std::make_shared<std::vector<int>>(std::vector<int>{1, 4}));
    return d;
}

// The tests tell goods apart by id and state; the left count is the same for all.
std::shared_ptr<ActivityDrawingGoodsData> GoodsState(int id, int state) {
    auto g = std::make_shared<ActivityDrawingGoodsData>();
    g->set_goods_id(id);
    g->set_state(state);
    g->set_left_count(3);
    return g;
}

// Keeps events and callbacks in one trail: the subscription adds "2022" for each update event and
// the test callbacks add their own words. Comparing the whole trail therefore checks the order and
// the number of calls at once.
class CollectMapEventTest : public eventstest::EventsTest {
protected:
    // The tests rely on the login fetch, the entry request and the push binding that come with the
    // festivals feature.
    void BeforeInit() override { FestivalsFeature::Install(); }
    void SetUp() override {
        EventsTest::SetUp();
        token = QEventSystem::Subscribe(GameSystemEvents::OnDrawingMapDataUpdate, [this](int, const EventArgs&) {
            trail.push_back("2022");
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so its token is emptied before the base fixture is
        // torn down.
        token = {};
        EventsTest::TearDown();
    }
    CollectMapEvent& Map() { return CollectMapEvent::Of(*grabBag); }
    // Waits for the trail to grow, which suits only pushes that carry a record, as others post no
    // event. A failed ASSERT_TRUE leaves just this helper, so the calling test would go on.
    void Push(std::shared_ptr<ActivityDrawingData> data) {
        auto push = std::make_shared<PUpdateActivityDrawingData::request>();
        push->set_data(std::move(data));
        const std::size_t before = trail.size();
        server.Push(PUpdateActivityDrawingData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return trail.size() > before; }));
    }

    EventToken token;
    std::vector<std::string> trail;
};

// The login fetch has no callback, so its trail holds the event alone. The entry request then
// repeats the fetch with a callback, which shows the order of the two.
TEST_F(CollectMapEventTest, TheLoginFetchStoresTheRecordAndTheEntryRequestCallsBackBeforeTheEvent) {
    Serve<PGetActivityDrawingData>([](PGetActivityDrawingData::response& r) { r.set_data(Drawing(25, 10, 1)); });
    Login();
    EXPECT_EQ(server.CountOf(PGetActivityDrawingData::Tag), 1u);
    ASSERT_NE(Map().GetDrawingMapData(), nullptr);
    EXPECT_EQ(Map().GetDrawingMapData()->map_fragment_count(), 25);
    EXPECT_EQ(trail, (std::vector<std::string>{"2022"}));

    trail.clear();
    std::shared_ptr<ActivityDrawingData> opened;
    Ports::Call(FetchCollectMap{[&](const std::shared_ptr<ActivityDrawingData>& record) {
        trail.push_back("callback");
        opened = record;
    }});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(trail, (std::vector<std::string>{"callback", "2022"})) << "a screen opened from the callback hears the event";
    // Compares pointers: the callback receives the stored record itself, not a copy.
    EXPECT_EQ(opened, Map().GetDrawingMapData());
}

// Goes through a refused fetch, a draw reply without a record and an empty push. The refusal comes
// first because expecting a null record needs a service that has not stored one yet.
TEST_F(CollectMapEventTest, ARefusedFetchCallsNobodyAndARecordlessReplyOrPushKeepsTheRecordAndPostsNothing) {
    Refuse<PGetActivityDrawingData>();
    bool called = false;
    Map().RequestCollectMapData([&](const CollectMapEvent::Record&) { called = true; });
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called);
    EXPECT_EQ(Map().GetDrawingMapData(), nullptr);
    Map().CheckDrawingMapRedPoint();  // nothing stored: nothing to check, nothing cleared

    // Gives the next steps a record to keep. The trail is cleared afterwards to drop the event
    // this push posted.
    Push(Drawing(3, 10, 1, 5));
    const auto held = Map().GetDrawingMapData();
    trail.clear();
    // The reply sets the piece alone, so 7 has to come from the reply and the record from the
    // store.
    Serve<PActivityDrawMap>([](PActivityDrawMap::response& r) { r.set_map_id(7); });
    int drawn = 0;
    Map().RequestDrawingMap([&](const CollectMapEvent::Record& d, int mapId, const CollectMapEvent::Items&) {
        drawn = mapId;
        EXPECT_EQ(d, held);
    });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(drawn, 7);
    EXPECT_EQ(Map().GetDrawingMapData(), held);
    EXPECT_TRUE(trail.empty());

    server.Push(PUpdateActivityDrawingData::Tag, std::make_shared<PUpdateActivityDrawingData::request>());
    // An empty push leaves nothing to wait for, so a fixed twenty frames give it time to arrive
    // before the test checks that nothing changed.
    world.StepFrames(20, 0.0);
    EXPECT_EQ(Map().GetDrawingMapData(), held);
    EXPECT_TRUE(trail.empty());
}

// At a cost of 10 in state 1, 10 fragments keep the badge and 9 clear it. In state 2 the same 10
// fragments no longer keep it, but a reward waiting on piece 3 does. State 3 keeps it with no
// fragments at all, and state 4 clears it even with 50.
TEST_F(CollectMapEventTest, TheBadgeIsClearedOnlyWhenNoDrawRewardOrFinalRewardIsLeft) {
    struct Case {
        int fragments, cost, state, lotteryMapId;
        bool stays;
    };
    for (const Case& c : {Case{10, 10, 1, 0, true}, Case{10, 10, 2, 0, false}, Case{10, 10, 2, 3, true},
                          Case{0, 10, 3, 0, true}, Case{9, 10, 1, 0, false}, Case{50, 10, 4, 0, false}}) {
        // The mark must be set before the push, because the check can clear a point but not set
        // one. Posting and checking happen in the same push handler, so the wait inside Push
        // covers the check as well.
        Mark(RedPointModuleType::ActivityPoint, 10001);
        Push(Drawing(c.fragments, c.cost, c.state, c.lotteryMapId));
        EXPECT_EQ(Marked(RedPointModuleType::ActivityPoint, 10001), c.stays)
            << c.fragments << "/" << c.cost << " state " << c.state << " piece " << c.lotteryMapId;
        // Removes a mark that stayed, so that it cannot carry over into the next case.
        Common().redPoints.modules.clear();
    }
}

// The draw starts from 25 fragments and its reply holds 15; the callback must already see 15,
// which shows that storing comes before calling back.
TEST_F(CollectMapEventTest, DrawAndFeedingPostBeforeTheyCallBackAndARefusedFeedingReportsFailure) {
    Push(Drawing(25, 10, 1));
    trail.clear();
    Serve<PActivityDrawMap>([](PActivityDrawMap::response& r) {
        r.set_data(Drawing(15, 10, 1));
        r.set_map_id(2);
    });
    Map().RequestDrawingMap([&](const CollectMapEvent::Record& d, int mapId, const CollectMapEvent::Items&) {
        trail.push_back("drawn " + std::to_string(mapId) + " " + std::to_string(d->map_fragment_count()));
    });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(trail, (std::vector<std::string>{"2022", "drawn 2 15"}));

    trail.clear();
    // Piece 4 travels in the record's lottery_map_id, the field from which the feeding callback
    // takes its number.
    Serve<PActivityLottery>([](PActivityLottery::response& r) { r.set_data(Drawing(15, 10, 1, 4)); });
    Map().RequestFeedCat(CollectMapEvent::kFeedFiveTimes, [&](bool ok, int piece) {
        trail.push_back(std::string(ok ? "fed " : "refused ") + std::to_string(piece));
    });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(trail, (std::vector<std::string>{"2022", "fed 4"}));
    EXPECT_EQ(LastSent<PActivityLottery>()->lottery_type(), 2);

    trail.clear();
    Refuse<PActivityLottery>();
    Map().RequestFeedCat(CollectMapEvent::kFeedOnce, [&](bool ok, int piece) {
        trail.push_back(std::string(ok ? "fed " : "refused ") + std::to_string(piece));
    });
    ASSERT_TRUE(Settled());
    // The held record still marks piece 4, so the 0 shows that a refusal reports a fixed value and
    // does not read the record.
    EXPECT_EQ(trail, (std::vector<std::string>{"refused 0"}));
    EXPECT_EQ(Map().GetDrawingMapData()->lottery_map_id(), 4) << "the record stays";
}

// The shop starts with goods 1 and 2 and the purchase reply lists only 1. Finding 1 in state 2 and
// no longer finding 2 shows that the list is swapped, not merged.
TEST_F(CollectMapEventTest, APurchaseReplacesTheWholeGoodsListAndPostsAfterItsCallback) {
    EXPECT_EQ(Map().GetDrawingMapShopData(1), nullptr) << "before the shop was fetched";
    Serve<PGetActivityShopData>([](PGetActivityShopData::response& r) {
        r.set_data(List<ActivityDrawingGoodsData>({GoodsState(1, 1), GoodsState(2, 1)}));
    });
    std::size_t fetched = 0;
    // A null list counts as 0, so a missing list fails the expectation below instead of being
    // dereferenced.
    Map().RequestCMShopData([&](const CollectMapEvent::Goods& goods) { fetched = goods ? goods->size() : 0; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(fetched, 2u);
    EXPECT_TRUE(trail.empty()) << "the shop fetch posts nothing";
    ASSERT_NE(Map().GetDrawingMapShopData(2), nullptr);

    Serve<PBuyActivityDrawingGoods>([](PBuyActivityDrawingGoods::response& r) {
        r.set_data(List<ActivityDrawingGoodsData>({GoodsState(1, 2)}));
    });
    // The served reply carries no items, so no toast is involved. The callback comes before the
    // event here, the reverse of drawing and feeding.
    Map().RequestBuyDrawingShopGoods(1, 3, [&] { trail.push_back("bought"); });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(trail, (std::vector<std::string>{"bought", "2022"}));
    const auto sent = LastSent<PBuyActivityDrawingGoods>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->goods_id(), 1);
    EXPECT_EQ(sent->num(), 3);
    // Asserted, not merely expected, because the next line dereferences the result.
    ASSERT_NE(Map().GetDrawingMapShopData(1), nullptr);
    EXPECT_EQ(Map().GetDrawingMapShopData(1)->state(), 2);
    EXPECT_EQ(Map().GetDrawingMapShopData(2), nullptr) << "goods missing from the reply are no longer found";
}

}  // namespace
}  // namespace Norvane
