// The lottery family of the shared service against a test server: what each request sends, that
// only a successful reply stores or calls back, that the record follows the push and not the
// dig's reply, and the precision table.
#include "cards/lottery/CardLotteryTimeModel.h"
#include "cards/lottery/LotteryTestSupport.h"

#include "articles/LotteryCards.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "protocol/SprotoType/PAccCardLottery.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "protocol/SprotoType/PCanCardLottery.h"
#include "protocol/SprotoType/PCardLotteryReward.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PGetCardLotteryHistory.h"
#include "protocol/SprotoType/PRefreshCardLotteryTag.h"
#include "protocol/SprotoType/PStartCardLottery.h"
#include "ui/widgets/FetchCardLottery.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace lotterytest;
using namespace SprotoType;

// Adds nothing to the shared fixture, which supplies the test server, the proxy and the helpers
// used below; it just gives these tests their own suite name.
class CommonCardLotteryTest : public LotteryTest {};

// Runs the same fetch refused and accepted, so the result code is the one thing that differs
// between the rounds.
TEST_F(CommonCardLotteryTest, TheFetchStoresTheRecordAndCallsBackOnlyOnSuccess) {
    for (int result : {7, 0}) {
        SCOPED_TRACE(result);
        // The record is set in the refused reply too. If the code looked at the record and not at
        // the result, the round with 7 would store state 3 and fail.
        server.SetHandler(Protocol::PCanCardLottery::Tag, Answer<PCanCardLottery>(result, [](auto& rsp) {
            rsp.set_data(MakeRecord(3));
        }));
        // Cleared in each round, so a record found afterwards can come just from this round's
        // reply.
        common->_CardLotteryData.reset();
        int calls = 0;
        // The entry's request is the one the lottery entries ask for.
        ASSERT_TRUE(Ports::Call(FetchCardLottery{[&] { ++calls; }}));
        // The expected count grows with the loop: by the second round the request has gone out
        // twice.
        ASSERT_TRUE(Replied(Protocol::PCanCardLottery::Tag, result == 7 ? 1 : 2));
        EXPECT_EQ(calls, result == 0 ? 1 : 0);
        if (result == 0) {
            ASSERT_NE(CommonCardLottery::GetCardLotteryData(), nullptr);
            EXPECT_EQ(CommonCardLottery::GetCardLotteryData()->state(), 3);
        } else {
            EXPECT_EQ(CommonCardLottery::GetCardLotteryData(), nullptr);
        }
    }
}

// Follows one dig from the reply to the push and checks the record after both.
TEST_F(CommonCardLotteryTest, TheRecordChangesWithThePushNotWithTheDigsReply) {
    // The stored state 0 differs from the 1 in the reply and in the push, which shows which of
    // them was taken over.
    common->_CardLotteryData = MakeRecord(0);
    server.SetHandler(Protocol::PEnterCardLottery::Tag, Answer<PEnterCardLottery>(0, [](auto& rsp) {
        rsp.set_data(MakeRecord(1));
    }));
    int heard = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnCardLotteryUpdate, [&](int, const EventArgs&) { ++heard; });
    bool called = false;
    // The values 1 and 0 differ, so swapped arguments would show in the fields checked below.
    CommonCardLottery::RequestSelectCard(1, 0, [&] { called = true; });
    ASSERT_TRUE(Replied(Protocol::PEnterCardLottery::Tag));
    EXPECT_TRUE(called);
    EXPECT_EQ(common->_CardLotteryData->state(), 0) << "the reply's record is not stored";
    auto sent = LastSent<PEnterCardLottery::request>(Protocol::PEnterCardLottery::Tag);
    EXPECT_EQ(sent->use_item(), 1);
    EXPECT_EQ(sent->is_up(), 0);
    // The same state 1 that was ignored in the reply is taken over when it arrives as a push.
    ASSERT_TRUE(Push(MakeRecord(1)));
    EXPECT_EQ(common->_CardLotteryData->state(), 1);
    EXPECT_EQ(heard, 1);
    // A push without a record is ignored: the record stays and nobody is told.
    auto empty = std::make_shared<PUpdateCardLotteryData::request>();
    // Handed straight to the handler, without the server. The unchanged state and the count still
    // at 1 show that it returns before storing and before sending the event.
    CommonCardLottery::OnUpdateCardLotteryData(*common, empty);
    EXPECT_EQ(common->_CardLotteryData->state(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(world.LogContains("without a record"));
}

// Six requests in one go: start, refresh and history are accepted, buying, speeding up and the
// reward are refused with 7.
TEST_F(CommonCardLotteryTest, TheRequestsSendTheirFieldsAndARefusalCallsNothing) {
    server.SetHandler(Protocol::PStartCardLottery::Tag, Answer<PStartCardLottery>(0));
    server.SetHandler(Protocol::PRefreshCardLotteryTag::Tag, Answer<PRefreshCardLotteryTag>(0, [](auto& rsp) {
        rsp.set_tags(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{21, 22, 23, 24, 25, 26}));
    }));
    server.SetHandler(Protocol::PGetCardLotteryHistory::Tag, Answer<PGetCardLotteryHistory>(0, [](auto& rsp) {
        auto entry = std::make_shared<CardLotteryHistoryData>();
        entry->set_card_id(3101);
        rsp.set_data(std::make_shared<std::vector<std::shared_ptr<CardLotteryHistoryData>>>(1, entry));
        // The total of 23 goes with a single entry, so a total taken from the list's size would be
        // noticed.
        rsp.set_total(23);
    }));
    server.SetHandler(Protocol::PBuyCardLotteryItem::Tag, Answer<PBuyCardLotteryItem>(7));
    server.SetHandler(Protocol::PAccCardLottery::Tag, Answer<PAccCardLottery>(7));
    server.SetHandler(Protocol::PCardLotteryReward::Tag, Answer<PCardLotteryReward>(7));
    int started = 0, bought = 0, sped = 0, rewarded = 0;
    std::vector<int> tags;
    // Starts at a value the server does not send, so a history callback that never ran can't pass
    // for a result.
    int total = -1;
    CommonCardLottery::RequestStartCardLottery({15, 12, 16}, 1, 0, 7200, [&] { ++started; });
    CommonCardLottery::RequestRefreshCardTag([&](const std::vector<int>& t) { tags = t; });
    CommonCardLottery::RequestLotterHistoryData([&](const auto& data, int t) {
        total = t;
        EXPECT_EQ(data->size(), 1u);
    });
    CommonCardLottery::RequestBuyLotteryItem(CommonCardLottery::kAccelerator, [&] { ++bought; });
    CommonCardLottery::RequestSpeedUpLottery([&] { ++sped; });
    CommonCardLottery::RequestGetLotteryReward([&](const RecordPtr&) { ++rewarded; });
    // Waits for the last request sent; the checks below count on the replies to the earlier ones
    // having been handled by then.
    ASSERT_TRUE(Replied(Protocol::PCardLotteryReward::Tag));
    auto start = LastSent<PStartCardLottery::request>(Protocol::PStartCardLottery::Tag);
    // The tags are deliberately out of numeric order: sorting them on the way would break the slot
    // order and fail here.
    EXPECT_EQ(std::vector<int>(start->tags()->begin(), start->tags()->end()), (std::vector<int>{15, 12, 16}));
    EXPECT_EQ(start->is_special(), 1);
    EXPECT_EQ(start->is_event(), 0);
    EXPECT_EQ(start->lottery_time(), 7200);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(tags, (std::vector<int>{21, 22, 23, 24, 25, 26}));
    auto history = LastSent<PGetCardLotteryHistory::request>(Protocol::PGetCardLotteryHistory::Tag);
    EXPECT_EQ(history->from_idx(), 0);
    EXPECT_EQ(history->to_idx(), -1) << "always the whole history";
    EXPECT_EQ(total, 23);
    EXPECT_EQ(LastSent<PBuyCardLotteryItem::request>(Protocol::PBuyCardLotteryItem::Tag)->lottery_item_type(), 3);
    // The counters can only go up, so a sum of 0 proves that none of the three callbacks ran.
    EXPECT_EQ(bought + sped + rewarded, 0) << "refused replies call nothing";
}

// Tests both sides of the rows' bounds, then the card pool that the fixture's tables hold.
TEST_F(CommonCardLotteryTest, ThePrecisionOfADiggingTimeFollowsTheRowsBounds) {
    // Rows 7200 (500), 14400 (655), 28800 (800).
    struct Case { long long seconds; int precision; };
    // 0 and 7199 lie below the first row and take its 500; 7200 already belongs to the span that
    // ends at 14400, hence 655; 14401 moves on to 800, and 28801 is past the last row and gives 0.
    for (const Case& c : {Case{0, 500}, Case{7199, 500}, Case{7200, 655}, Case{14400, 655}, Case{14401, 800},
                          Case{28800, 800}, Case{28801, 0}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CardLotteryTimeModel::Instance().GetPrecision(c.seconds), c.precision);
    }
    // Looked up through the port, so this also checks that the pool has been provided, not just
    // what it holds.
    auto* pool = Ports::Find<LotteryCards>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CardIds(), (std::vector<int>{3101, 3103})) << "the pool the story cards test";
}

}  // namespace
}  // namespace Norvane
