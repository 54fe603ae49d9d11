// The single-event requests of the event list service: what each stores and calls back, on
// success and on a refusal.
#include "events/ActivityProxy.h"

#include "events/EventsTestSupport.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PChallengeDialogueClick.h"
#include "protocol/SprotoType/PEnterInvitationCode.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityTempleData.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/PInvitationClickChr.h"
#include "protocol/SprotoType/PResultClick.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

std::shared_ptr<ItemData> Item(int id, int count = 1) {
    auto item = std::make_shared<ItemData>();
    item->set_item_id(id);
    item->set_count(count);
    return item;
}

// The state is the same for all goods, so the left count alone tells a replaced entry from an old
// one.
std::shared_ptr<ActivityGoodsData> Goods(int id, int left) {
    auto g = std::make_shared<ActivityGoodsData>();
    g->set_goods_id(id);
    g->set_state(1);
    g->set_left_count(left);
    return g;
}

std::shared_ptr<ActivityTempleData> Temple(int coins) {
    auto t = std::make_shared<ActivityTempleData>();
    t->set_coin_count(coins);
    return t;
}

class ActivityRequestsTest : public eventstest::EventsTest {};

// Unlike the other requests tested here with a refusal, this one reports the failure to its
// caller: ok is false and the items are null.
TEST_F(ActivityRequestsTest, TheCatClaimAlwaysCallsBackWithItsOutcome) {
    struct Outcome {
        bool ok = false;
        bool hadItems = false;
        // Tells a refusal from a reply that has not come yet, as ok is false in both.
        int calls = 0;
    } out;
    // Writes into out through a reference and waits for the first call.
    auto claim = [&] {
        events->RequestGetSignInCatReward([&](bool ok, const ActivityProxy::Items& items) {
            out.ok = ok;
            out.hadItems = static_cast<bool>(items);
            ++out.calls;
        });
        ASSERT_TRUE(PumpUntil([&] { return out.calls > 0; }));
    };
    Refuse<PGetSignInCatReward>();
    claim();
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.hadItems);

    // Without the reset, calls would still be 1 and the next wait would end at once with the old
    // outcome.
    out = {};
    Serve<PGetSignInCatReward>([](PGetSignInCatReward::response& r) { r.set_items(List<ItemData>({Item(1)})); });
    claim();
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(out.hadItems);
}

TEST_F(ActivityRequestsTest, AMatchTestResultWithoutItemsShowsNoBoxAndStillReturnsBothReviews) {
    struct Case {
        bool items;
        std::size_t boxes;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        Serve<PResultClick>([c](PResultClick::response& r) {
            r.set_review_id(11);
            r.set_chr_review_id(22);
            if (c.items) r.set_items(List<ItemData>({Item(3)}));
        });
        // The box of one case may still be queued in the next, so counts are taken relative to
        // this one.
        const std::size_t before = Queued();
        // Zero stands for no callback yet; the served review ids are both nonzero.
        std::pair<int, int> reviews{0, 0};
        events->RequestTacutChallengeSubmit(2, 5, [&](int review, int chrReview) {
            // The queue is checked inside the callback because a check after the wait could not
            // show which came first.
            reviews = {review, chrReview};
            EXPECT_EQ(Queued(), before + c.boxes) << "the box is queued before the callback";
        });
        ASSERT_TRUE(PumpUntil([&] { return reviews.first != 0; }));
        EXPECT_EQ(reviews, (std::pair<int, int>{11, 22}));
        EXPECT_EQ(LastSent<PResultClick>()->chr(), 2);
        EXPECT_EQ(LastSent<PResultClick>()->value(), 5);
    }
    // The dialogue reports go out without a reply handler.
    events->RequestMatchTestDialogFinish(4);
    // With no reply handler to wait on, the test waits until the server has received the message.
    ASSERT_TRUE(ServerGot(PChallengeDialogueClick::Tag, 1));
    EXPECT_EQ(LastSent<PChallengeDialogueClick>()->chr(), 4);
}

// A callback that must not run gives nothing to wait for. The test waits for the request to reach
// the server and for the traffic to settle, and only then checks the flag.
TEST_F(ActivityRequestsTest, ARefusedInvitationRequestNeverCallsBack) {
    Refuse<PEnterInvitationCode>();
    bool called = false;
    events->RequestEnterInvitationCode("ABC", 0, [&] { called = true; });
    ASSERT_TRUE(ServerGot(PEnterInvitationCode::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called);
    EXPECT_EQ(LastSent<PEnterInvitationCode>()->code(), "ABC");
    EXPECT_EQ(LastSent<PEnterInvitationCode>()->other_share(), 0);

    Serve<PInvitationClickChr>([](PInvitationClickChr::response& r) { r.set_items(List<ItemData>({Item(8)})); });
    // Starts out null, so a non-null value is the sign that the callback has run with items.
    ActivityProxy::Items got;
    events->RequestInvitationCodeGetReward(3, [&](const ActivityProxy::Items& items) { got = items; });
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(got); }));
    EXPECT_EQ(got->at(0)->item_id(), 8);
}

TEST_F(ActivityRequestsTest, ARiddleSendsOneForARightAnswerAndTwoForAWrongOne) {
    Serve<PActivityTempleRiddleResult>([](PActivityTempleRiddleResult::response& r) { r.set_data(Temple(5)); });
    // The wrong answer goes first: false is sent as 2 and true as 1, so the value is not a plain
    // cast of the flag.
    for (const auto& [right, sent] : {std::pair{false, 2}, std::pair{true, 1}}) {
        bool done = false;
        events->RequestActivityTempleRiddleResult(3, 9, right, [&](const ActivityProxy::Items&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        auto req = LastSent<PActivityTempleRiddleResult>();
        EXPECT_EQ(req->result(), sent) << right;
        EXPECT_EQ(req->riddle_group(), 3);
        EXPECT_EQ(req->id(), 9);
    }
    // The temple record comes from the riddle's reply, as this test never loads one by a login.
    EXPECT_EQ(events->GetTempleData()->coin_count(), 5);
}

// The reply is merged by goods id into the list already held. Entries with the id are replaced in
// place, and goods the shop does not hold are left out.
TEST_F(ActivityRequestsTest, ATempleBuyReplacesEveryHeldEntryOfTheGoodsAndThenTheTempleRecord) {
    Serve<PGetActivityTempleShopData>([](PGetActivityTempleShopData::response& r) {
        // Goods 7 is listed twice on purpose, with goods 8 between, to show that the merge does
        // not stop at the first match.
        r.set_data(List<ActivityGoodsData>({Goods(7, 3), Goods(8, 3), Goods(7, 3)}));
    });
    Login();
    ASSERT_EQ(events->GetTempleGoodsData()->size(), 3u);
    Serve<PBuyActivityTempleGoods>([](PBuyActivityTempleGoods::response& r) {
        // Goods 99 is not in the shop and must not be added. The left counts go from 3, 3, 3 to 1,
        // 3, 1.
        r.set_data(List<ActivityGoodsData>({Goods(7, 1), Goods(99, 0)}));
        r.set_temple_data(Temple(12));
    });
    bool done = false;
    events->RequestBuyActivityTempleGoods(7, 2, [&](const ActivityProxy::Items&) { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    const auto& shop = *events->GetTempleGoodsData();
    ASSERT_EQ(shop.size(), 3u) << "the shop neither grows nor shrinks";
    EXPECT_EQ(shop[0]->left_count(), 1);
    EXPECT_EQ(shop[1]->left_count(), 3);
    EXPECT_EQ(shop[2]->left_count(), 1) << "the second entry of the goods is replaced too";
    EXPECT_EQ(events->GetTempleData()->coin_count(), 12);
    EXPECT_EQ(LastSent<PBuyActivityTempleGoods>()->num(), 2);

    // Refused: nothing changes, nobody is called.
    Refuse<PBuyActivityTempleGoods>();
    // Cleared because the successful purchase above has set it.
    done = false;
    events->RequestBuyActivityTempleGoods(8, 1, [&](const ActivityProxy::Items&) { done = true; });
    // The count covers both purchases, so 2 means the refused one has arrived.
    ASSERT_TRUE(ServerGot(PBuyActivityTempleGoods::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(done);
    EXPECT_EQ(events->GetTempleData()->coin_count(), 12);
}

TEST_F(ActivityRequestsTest, SpringStagesAndGoodsPurchases) {
    // Asked before the login, when no spring record exists; the caller still gets a usable stage
    // with state 0 instead of null.
    EXPECT_EQ(events->GetSpringStageInfo(4)->state(), 0) << "no spring record held";
    Serve<PGetActivityNewYearData>([](PGetActivityNewYearData::response& r) {
        auto spring = std::make_shared<ActivityNewYearData>();
        auto stage = std::make_shared<ActivityNewYearStageData>();
        stage->set_id(1);
        stage->set_state(2);
        spring->set_stage_data(List<ActivityNewYearStageData>({stage}));
        auto goods = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityGoodsData>>>();
        (*goods)[1] = Goods(1, 5);
        (*goods)[2] = Goods(2, 5);
        spring->set_goods_data(goods);
        r.set_data(spring);
    });
    Login();
    EXPECT_EQ(events->GetSpringStageInfo(1)->state(), 2);
    // Both results are held at once, so different pointers prove that two records were made.
    auto a = events->GetSpringStageInfo(6), b = events->GetSpringStageInfo(6);
    EXPECT_EQ(a->id(), 6);
    EXPECT_EQ(a->state(), 0);
    EXPECT_NE(a, b) << "an unknown stage is a new record each time";

    // The reply lists only goods 2 and 3. Goods 1 keeps its 5, goods 2 drops from 5 to 4 and goods
    // 3 is added with 9, whereas the temple shop ignores goods it does not hold.
    Serve<PBuyActivityNewYearGoods>([](PBuyActivityNewYearGoods::response& r) {
        auto goods = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityGoodsData>>>();
        (*goods)[2] = Goods(2, 4);
        (*goods)[3] = Goods(3, 9);
        r.set_data(goods);
    });
    // Records how many events had been posted when the callback ran: -1 means it never ran, 0 that
    // it ran before the event, 1 that it ran after.
    int calledAtPosts = -1;
    events->RequestSpringBuyGoods(2, 1, [&](const ActivityProxy::Items&) {
        calledAtPosts = posted[GameSystemEvents::OnSpringGoodsDataUpdate];
    });
    // Waits for the event, the later of the two, so the callback has had its turn by then.
    ASSERT_TRUE(PumpUntil([&] { return posted[GameSystemEvents::OnSpringGoodsDataUpdate] == 1; }));
    EXPECT_EQ(calledAtPosts, 0) << "the callback runs before the event";
    const auto& held = *events->GetSpringData()->goods_data();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held.at(1)->left_count(), 5);
    EXPECT_EQ(held.at(2)->left_count(), 4);
    EXPECT_EQ(held.at(3)->left_count(), 9);

    Refuse<PBuyActivityNewYearGoods>();
    // An empty callback is passed, since only the event count matters here; it stays at the 1 of
    // the first purchase.
    events->RequestSpringBuyGoods(2, 1, {});
    ASSERT_TRUE(ServerGot(PBuyActivityNewYearGoods::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(posted[GameSystemEvents::OnSpringGoodsDataUpdate], 1) << "a refused purchase posts nothing";
}

}  // namespace
}  // namespace Norvane
