// The character funds on the grab-bag service, on the wire: what lookups answer before and after
// the login reply, the push's merge and its one event, a refused fetch and claim, and the
// purchase discount read from the fund event.
#include "shop/CharacterFunds.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "mainscreen/EventRecordsStand.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityExtData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetFundRpReward.h"
#include "protocol/SprotoType/PUpdateFundData.h"
#include "shop/ShopFeature.h"
#include "shop/ShopTestSupport.h"
#include "testkit/Answer.h"

#include <gtest/gtest.h>

#include <optional>

namespace Norvane {
namespace {

using namespace SprotoType;
using testkit::FakeGameServer;

using testkit::Answer;
using shoptest::Fund;
using shoptest::Funds;

// Runs the funds family inside the installed features against the fake server, so requests,
// replies and pushes take the same route as in play. Tests steer it from two sides: server
// handlers and pushes supply the records, and fundEvent supplies the event list's answer. The
// updates counter shows how often the family announced a change.
class CharacterFundsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        NavigationFeature::Install();
        ShopFeature::Install();
        ProxyManager::Instance()->Init();
        grabBag = ProxyManager::GetProxy<GameActivityProxy>();
        // Family() dereferences this pointer. A fatal failure in SetUp makes the test framework
        // skip the test body, so no test runs with a null service.
        ASSERT_NE(grabBag, nullptr);
        ASSERT_TRUE(ConnectNow());
        subscriptions.Listen(GameSystemEvents::OnFundDataUpdate, [this](int, const EventArgs&) { ++updates; });
        // The lambda reads fundEvent at each call, so a test changes the event list just by
        // assigning the member. An id other than the fund event's gets null.
        EventRecordsStand::Put()->record = [this](int id) -> std::shared_ptr<const ActivityData> {
            return id == CharacterFunds::kFundEvent ? fundEvent : nullptr;
        };
    }
    void TearDown() override {
        // The listener captured this fixture, so it is removed first, before the services shut
        // down.
        subscriptions.Clear();
        ProxyManager::Instance()->UnInit();
        NetTest::TearDown();
    }
    CharacterFunds& Family() { return CharacterFunds::Of(*grabBag); }
    // Pumps until no request is pending. Tests that expect nothing to happen need this wait;
    // without it they could pass simply because the reply had not come yet.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // A non-zero result also gets a row in errorRows under that code. A null data leaves the
    // response's list unset, which is how a test serves a reply with an absent list.
    void ServeFunds(sproto::RecordList<FundData> data, int result = 0) {
        if (result) errorRows[result] = ErrorCodeRow{};
        server.SetHandler(PGetFundData::Tag, Answer<PGetFundData>(result, [data](PGetFundData::response& r, auto) {
                              if (data) r.set_data(data);
                          }));
    }
    // Sends the login event and does not call RequestFundData itself, so the binding made by
    // Install is tested along with the fetch. A failed ASSERT in this helper ends only the helper,
    // not the test that called it.
    void Login() {
        QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
        ASSERT_TRUE(ServerGot(PGetFundData::Tag, 1));
        ASSERT_TRUE(Settled());
    }
    // Waits for the update event, not just for delivery. The family sends it after merging, so
    // once this returns the records can be checked. The wait ends at the first new event; a test
    // that wants exactly one must compare updates itself.
    void Push(std::vector<std::shared_ptr<FundData>> funds) {
        const int before = updates;
        auto push = std::make_shared<PUpdateFundData::request>();
        push->set_data(Funds(std::move(funds)));
        server.Push(PUpdateFundData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return updates > before; }));
    }
    // Gives the character ids in list order, which tells a replacement in place from a removal
    // followed by an append.
    std::vector<int> Order() {
        std::vector<int> chrs;
        for (const auto& f : *Family().GetFundDatas()) chrs.push_back(f->chr_id());
        return chrs;
    }
    // With nullopt the event exists but has no extra data. Together with a null fundEvent this
    // gives the three situations the discount methods meet: no event, an event without extra data,
    // and an event with an end time.
    void SetEvent(std::optional<std::int64_t> discountEnd) {
        fundEvent = std::make_shared<ActivityData>();
        fundEvent->set_id(CharacterFunds::kFundEvent);
        fundEvent->set_state(1);
        if (discountEnd) {
            auto extra = std::make_shared<ActivityExtData>();
            extra->set_discount_end_time(static_cast<int32_t>(*discountEnd));
            fundEvent->set_ext_data(extra);
        }
    }

    GameActivityProxy* grabBag = nullptr;
    // Null means the event list has no fund event, which is the state every test starts in.
    std::shared_ptr<ActivityData> fundEvent;
    EventSubscriptions subscriptions;
    // Counts every OnFundDataUpdate since SetUp, so tests compare it with an earlier value or rely
    // on its start at 0.
    int updates = 0;
};

TEST_F(CharacterFundsTest, RecordsComeFromTheLoginReplyAndPushesMergeThemByCharacter) {
    // Before any reply every character answers as one without a record.
    for (int chr = 1; chr <= 4; ++chr) {
        EXPECT_FALSE(Family().IsFundVIP(chr));
        EXPECT_FALSE(Family().CanGetReward(chr));
        EXPECT_EQ(Family().GetFundRewardState(chr, chr * 100 + 1), 0);
        EXPECT_EQ(Family().GetFundDataByChrId(chr), nullptr);
    }
    // The arguments are the character, its bought state, and pairs of level id and level state.
    // Character 2 is not bought yet has a claimable level, and character 3 has no levels at all,
    // so bought and claimable are checked apart.
    ServeFunds(Funds({Fund(1, 1, {{101, 1}, {102, 1}, {103, 0}}), Fund(2, 0, {{201, 1}}), Fund(3, 0, {})}));
    Login();
    EXPECT_EQ(server.CountOf(PGetFundData::Tag), 1u);
    EXPECT_EQ(updates, 0) << "the fetch posts nothing";
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Family().IsFundVIP(1));
    EXPECT_TRUE(Family().CanGetReward(1));
    EXPECT_EQ(Family().GetFundRewardState(1, 102), 1);
    EXPECT_EQ(Family().GetFundRewardState(1, 999), 0) << "a level the record does not hold";
    EXPECT_FALSE(Family().IsFundVIP(2));
    EXPECT_TRUE(Family().CanGetReward(2)) << "claimable states count whether bought or not";
    EXPECT_FALSE(Family().CanGetReward(3));

    // A held character is replaced in place, a new one appended; one event per push.
    Push({Fund(2, 1, {{201, 2}}), Fund(4, 0, {{401, 1}})});
    EXPECT_EQ(updates, 1);
    // Character 2 keeps its second place although its record is new, and 4 goes to the end.
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Family().IsFundVIP(2));
    EXPECT_EQ(Family().GetFundRewardState(2, 201), 2);
    EXPECT_EQ(Family().GetFundRewardState(4, 401), 1);
    // The log text shows which branch of UpdateFundData each record took.
    EXPECT_EQ(LogCount("UpdateFundData update : 2"), 1);
    EXPECT_EQ(LogCount("UpdateFundData add : 4"), 1);

    // A push without a list still posts once and changes nothing.
    const int before = updates;
    // Sent without the Push helper, because that one always sets a list.
    server.Push(PUpdateFundData::Tag, std::make_shared<PUpdateFundData::request>());
    ASSERT_TRUE(PumpUntil([&] { return updates > before; }));
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CharacterFundsTest, APushBeforeTheLoginReplyAppendsAndAnAbsentReplyListEmptiesTheRecords) {
    // The record list starts as an empty vector, so a push can add to it before any fetch has been
    // answered.
    Push({Fund(3, 1, {{301, 1}})});
    EXPECT_EQ(Order(), (std::vector<int>{3}));
    EXPECT_TRUE(Family().IsFundVIP(3));
    // The reply is accepted but has no list, so the record pushed above must go: the login reply
    // replaces and does not merge.
    ServeFunds(nullptr);
    Login();
    EXPECT_TRUE(Order().empty());
    EXPECT_FALSE(Family().IsFundVIP(3));
}

TEST_F(CharacterFundsTest, RefusedRepliesKeepTheRecordsAndCallNobody) {
    // Puts in a record first, so that the refused fetch has something it could wrongly wipe.
    Push({Fund(1, 1, {{101, 1}})});
    // The served list is empty, so if the result 7 were ignored, character 1 would disappear and
    // the order check would fail.
    ServeFunds(Funds({}), 7);
    Login();
    EXPECT_EQ(Order(), (std::vector<int>{1})) << "a refused fetch keeps the list it had";
    EXPECT_EQ(LogCount("RequestFundData : 7"), 1);

    int calls = 0;
    errorRows[8] = ErrorCodeRow{};
    server.SetHandler(PGetFundRpReward::Tag, Answer<PGetFundRpReward>(8, [](auto&, auto) {}));
    Family().GetFundReward(1, [&](const CharacterFunds::Items&) { ++calls; });
    ASSERT_TRUE(ServerGot(PGetFundRpReward::Tag, 1));
    // The refusal must have been handled before the zero count of calls means anything.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 0);

    // An accepted claim hands over the items and leaves the states to the push.
    CharacterFunds::Items received;
    server.SetHandler(PGetFundRpReward::Tag, Answer<PGetFundRpReward>(0, [](PGetFundRpReward::response& r, auto req) {
                          auto item = std::make_shared<ItemData>();
                          item->set_item_id(1);
                          // The count is built from the request, so character 1 gives 1 * 10 = 10.
                          // A request that did not carry the character could not produce that
                          // number.
                          item->set_count(req ? req->chr_id() * 10 : 0);
                          r.set_items(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item));
                      }));
    Family().GetFundReward(1, [&](const CharacterFunds::Items& items) {
        ++calls;
        received = items;
    });
    // The server's count includes the refused claim above, so the second claim makes it 2.
    ASSERT_TRUE(ServerGot(PGetFundRpReward::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received && received->size() == 1);
    EXPECT_EQ((*received)[0]->count(), 10) << "the claim names the character";
    // Still 1, not 2, after the paid claim, because no push followed it.
    EXPECT_EQ(Family().GetFundRewardState(1, 101), 1);
}

TEST_F(CharacterFundsTest, TheDiscountRunsUntilTheEndSecondOfTheFundEvent) {
    // The end times below are set relative to this second. Even now + 60 = 1800000060 is under the
    // 32-bit limit of 2147483647, so the casts keep the values whole.
    const std::int64_t now = 1800000000;
    TimeManager::SetServerTime(now, Engine::Time::realtimeSinceStartup());
    struct Case {
        const char* what;
        bool event;
        std::optional<std::int64_t> end;
        int endTime;
        bool discount;
    };
    // The three dated cases lie on both sides of the end and exactly on it. The one that ends this
    // second pins the strict comparison: the end time is still reported, but the discount is off.
    for (const Case& c : {Case{"no fund event", false, std::nullopt, 0, false},
                          Case{"an event without extra data", true, std::nullopt, 0, false},
                          Case{"ends in a minute", true, now + 60, static_cast<int>(now + 60), true},
                          Case{"ends this second", true, now, static_cast<int>(now), false},
                          Case{"ended", true, now - 1, static_cast<int>(now - 1), false}}) {
        SCOPED_TRACE(c.what);
        // Clears the event of the previous case, so a case without an event really has none.
        fundEvent = nullptr;
        if (c.event) SetEvent(c.end);
        EXPECT_EQ(CharacterFunds::HaveOpenFund(), c.event);
        EXPECT_EQ(CharacterFunds::GetFundDiscountEndTime(), c.endTime);
        EXPECT_EQ(CharacterFunds::HaveFundDiscountActivity(), c.discount);
    }
}

}  // namespace
}  // namespace Norvane
