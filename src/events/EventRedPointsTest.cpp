// The badges the grab-bag service answers: the seven days' days, lottery and final reward, the
// funds, the event list and the combined map badge; and the seven-days clean-up that reads them.
#include "events/EventRedPoints.h"

#include "events/EventsTestSupport.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PUpdateFundData.h"
#include "shop/CharacterFunds.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// A store whose parcel badge (50008) the test sets.
class ParcelStore : public Proxy {
public:
    ParcelStore() : Proxy("Proxy") {}
    // Answers for the parcel id alone, so badge 10031 lights through the store only if it asks
    // with exactly that id.
    bool GetRedPoint(const BadgeQuestion& q) override { return q.id == EventRedPoints::kStoreParcel && parcel; }
    bool parcel = false;
};

// Builds one fund record with one level per entry of levels, in the given order. Fund(3, 1, {0,
// 1}) is character 3, bought, with a second level that can be claimed.
std::shared_ptr<FundData> Fund(int chr, int state, std::vector<int> levels) {
    auto f = std::make_shared<FundData>();
    f->set_chr_id(chr);
    f->set_state(state);
    auto list = List<FundRpData>({});
    for (int s : levels) {
        auto l = std::make_shared<FundRpData>();
        l->set_state(s);
        list->push_back(l);
    }
    f->set_fund_rp_data(list);
    return f;
}

// The rows differ only in their id. The proxy column names the service that has to answer the
// badge.
std::string BadgeRow(int id) {
    return "{\"id\":" + std::to_string(id) +
           ",\"window\":\"SevenDaysPanel\",\"path\":\"x\",\"prefab\":\"RedPoint\",\"proxy\":\"GameActivityProxy\","
           "\"child\":\"-1\",\"important\":false}";
}

// Fixture for all the badge tests. It writes small event tables, replaces the store by
// ParcelStore, and offers FetchSeven to load a seven-days state and Lit to ask a badge.
class EventRedPointsTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        std::string days, tasks, badges;
        for (int d = 1; d <= 7; ++d) {
            // Task ids are ten times the day plus 1 to 3, so day 5 owns 51, 52 and 53. The tests
            // rely on this when they give task 52 a state in order to affect day 5.
            days += (d > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(d) + ",\"activityId\":4001,\"day\":" +
                    std::to_string(d) + ",\"task1\":" + std::to_string(10 * d + 1) + ",\"task2\":" + std::to_string(10 * d + 2) +
                    ",\"task3\":" + std::to_string(10 * d + 3) + "}";
            for (int k = 1; k <= 3; ++k)
                tasks += (tasks.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(10 * d + k) + ",\"value\":1}";
        }
        for (int id = 260001; id <= 260009; ++id) badges += (id > 260001 ? "," : "") + BadgeRow(id);
        Table("SevenDaysTable", days);
        Table("SevenDaysTaskTable", tasks);
        Table("RedPointTable", badges);
        // Event 3 is the row written with false as its last argument. The event list test expects
        // it to stay out of the list even though the server sends it.
        Table("ActivityTable", eventstest::ActivityRow(4001, 4, 1) + "," + eventstest::ActivityRow(9001, 9, 1) + "," +
                                   eventstest::ActivityRow(3, 3, 1, false));
    }
    // Registered under the same name that GetRedPoint looks up for badge 10031, and in BeforeInit
    // so that it is in place before the world's services start.
    void BeforeInit() override { ProxyManager::RegisterService<ParcelStore>("StoreProxy"); }
    void TearDown() override {
        EventsTest::TearDown();
        ProxyManager::ResetServices();
    }
    // Serves and fetches the seven days with these open days, score, final state and task states.
    void FetchSeven(int openDays, std::vector<std::pair<int, int>> tasks, int score = 0, int cost = 100, int finalState = 0) {
        // The handler copies the arguments, because it stays with the server after this call has
        // returned. A later FetchSeven serves a new answer with its own values.
        Serve<PGetSevenDaysData>([=](PGetSevenDaysData::response& r) {
            auto d = std::make_shared<SevenDaysData>();
            d->set_open_days(openDays);
            d->set_score(score);
            d->set_lottery_cost(cost);
            d->set_state_1in4(finalState);
            auto list = List<SevenDaysTaskData>({});
            for (auto [id, state] : tasks) {
                auto t = std::make_shared<SevenDaysTaskData>();
                t->set_id(id);
                t->set_state(state);
                list->push_back(t);
            }
            d->set_task_data(list);
            r.set_data(d);
        });
        bool done = false;
        // The second argument is the one EventsFeature fills with the caller's force flag. One
        // test fetches several times in a row, and each fetch has to bring the newly served state.
        Family().RequestSeventData([&](bool) { done = true; }, true);
        // The callback writes to a local variable, so the wait also keeps that variable alive
        // until the answer is in. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    // Asks through the grab-bag service instead of calling EventRedPoints directly, so the
    // installed port is tested along with the answer.
    bool Lit(int id, const BadgeContext& data = {}) { return grabBag->GetRedPoint({id, data}); }
};

TEST_F(EventRedPointsTest, BeforeTheSevenDaysArriveNoneOfItsBadgesIsLit) {
    // The lottery badge accepts a score equal to the cost, so this also requires that the score is
    // below the cost before any data has arrived, not 0 against 0.
    for (int id = 260001; id <= 260009; ++id) EXPECT_FALSE(Lit(id)) << id;
}

TEST_F(EventRedPointsTest, ADayCountsOnlyOnceOpenAndTheCleanUpClearsTheEventWhenNothingIsLit) {
    Mark(RedPointModuleType::ActivityPoint, 4001);
    // Task 11 belongs to day 1 and has state 2, which does not light its day. Task 52 would light
    // day 5, but that day is not open yet.
    FetchSeven(3, {{11, 2}, {52, 1}});  // day 5 has a claimable task, three days open
    EXPECT_FALSE(Lit(260005));
    EXPECT_FALSE(Lit(260001));
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 4001)) << "the clean-up cleared the event's mark";

    // The first fetch removed the mark, so it has to be set again before the second one can show
    // that it is kept.
    Mark(RedPointModuleType::ActivityPoint, 4001);
    FetchSeven(5, {{11, 2}, {52, 1}});
    EXPECT_TRUE(Lit(260005));
    EXPECT_TRUE(Marked(RedPointModuleType::ActivityPoint, 4001)) << "a lit day keeps the mark";

    struct Case {
        int score, cost, finalState;
        bool lottery, final;
    };
    // The cases cover a score equal to the cost, one point below it, and zero for both, which
    // counts as enough. For the final reward only state 1 lights the badge, so 2 and -1 stay dark.
    for (const Case& c : {Case{100, 100, 1, true, true}, Case{99, 100, 2, false, false}, Case{0, 0, -1, true, false}}) {
        FetchSeven(3, {}, c.score, c.cost, c.finalState);
        EXPECT_EQ(Lit(260008), c.lottery) << c.score;
        EXPECT_EQ(Lit(260009), c.final) << c.finalState;
    }
}

// With the shop's fund family bound to the service (as the program's wiring does).
class FundRedPointsTest : public EventRedPointsTest {
protected:
    void BeforeInit() override {
        // The base call keeps the ParcelStore registration, and the fund family is added on top of
        // it.
        EventRedPointsTest::BeforeInit();
        CharacterFunds::Install();
    }
};

TEST_F(FundRedPointsTest, AFundIsLitWhenBoughtWithAClaimableLevel) {
    EXPECT_FALSE(Lit(240001)) << "no fund records: no badge";
    Serve<PGetFundData>([](PGetFundData::response& r) {
        // Character 1 is bought with no level in state 1, and character 2 has such a level but is
        // not bought. Character 3 has two bought records, of which only the first has a claimable
        // level.
        r.set_data(List<FundData>({Fund(1, 1, {0, 2}), Fund(2, 0, {1}), Fund(3, 1, {0, 1}), Fund(3, 1, {0})}));
    });
    CharacterFunds& funds = CharacterFunds::Of(*grabBag);
    funds.RequestFundData();
    ASSERT_TRUE(PumpUntil([&] { return funds.GetFundDatas()->size() == 4; }));
    EXPECT_FALSE(Lit(240001)) << "bought, nothing claimable";
    EXPECT_FALSE(Lit(240002)) << "claimable, not bought";
    EXPECT_TRUE(Lit(240003)) << "the first record of the character decides";
    EXPECT_TRUE(Lit(240005, 3)) << "240005 asks for the character in its data";
    EXPECT_FALSE(Lit(240005, 1));
    EXPECT_FALSE(Lit(240005)) << "no character given";
    EXPECT_FALSE(Lit(240004));
    // One past the range, asked with a character that would light 240005, so it is the id alone
    // that keeps it dark. 240000 checks the lower end.
    EXPECT_FALSE(Lit(240006, 3));
    EXPECT_FALSE(Lit(240000));
}

// Here the records arrive by a server push without any request, and the badge has to follow them
// just the same.
TEST_F(FundRedPointsTest, TheFundBadgesReadTheShopsFundRecords) {
    EXPECT_FALSE(Lit(240001));
    auto push = std::make_shared<PUpdateFundData::request>();
    push->set_data(List<FundData>({Fund(1, 1, {0, 1})}));
    server.Push(PUpdateFundData::Tag, push);
    ASSERT_TRUE(PumpUntil([this] { return CharacterFunds::Of(*grabBag).IsFundVIP(1); }));
    EXPECT_TRUE(Lit(240001));
}

TEST_F(EventRedPointsTest, TheEventListAndEventMarksAndTheCombinedMapBadge) {
    Serve<PGetActivities>([](PGetActivities::response& r) {
        r.set_data(List<ActivityData>({eventstest::Event(3), eventstest::Event(4001), eventstest::Event(9001)}));
    });
    Login();
    EXPECT_FALSE(Lit(10018));
    Mark(RedPointModuleType::ActivityPoint, 3);
    EXPECT_FALSE(Lit(10018)) << "an event outside the list does not count";
    Mark(RedPointModuleType::ActivityPoint, 9001);
    EXPECT_TRUE(Lit(10018));
    // Event 9001 lights the list badge but not that of event 4001, which has a mark of its own.
    EXPECT_FALSE(Lit(10019));
    Mark(RedPointModuleType::ActivityPoint, 4001);
    EXPECT_TRUE(Lit(10019));
    Mark(RedPointModuleType::ActivityPoint, 5001);
    Mark(RedPointModuleType::ActivityPoint, 16001);
    EXPECT_TRUE(Lit(10020));
    EXPECT_TRUE(Lit(10023));
    // Asked while five event marks are set, so the ids between and next to the handled ones stay
    // dark even with their neighbours lit.
    for (int id : {10021, 10022, 260000, 260010, 240000, 240006, 1}) EXPECT_FALSE(Lit(id)) << id;

    EXPECT_FALSE(Lit(10031));
    auto* store = dynamic_cast<ParcelStore*>(ProxyManager::GetProxy("StoreProxy"));
    ASSERT_NE(store, nullptr);
    store->parcel = true;
    EXPECT_TRUE(Lit(10031)) << "the parcel alone lights it";
    store->parcel = false;
    // The main map is marked with an arbitrary id, 7, because its check passes none. The garden
    // and the room items need exactly 0 and 802.
    for (auto [module, id] : {std::pair{RedPointModuleType::MainMap, 7}, std::pair{RedPointModuleType::Garden, 0},
                              std::pair{RedPointModuleType::RoomItems, 802}}) {
        Mark(module, id);
        EXPECT_TRUE(Lit(10031)) << static_cast<int>(module);
        // Clearing the module after each round makes every source light the badge alone. Otherwise
        // the first mark would hide a failure of the next two.
        Common().redPoints.modules[static_cast<int>(module)]->clear();
    }
    // The neighbouring room item 801 must not count, since only 802 is asked for.
    Mark(RedPointModuleType::RoomItems, 801);
    EXPECT_FALSE(Lit(10031));
}

}  // namespace
}  // namespace Norvane
