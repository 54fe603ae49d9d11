// The recurring-event families of the grab-bag service on the wire: the values before any reply,
// the login fetches, the seven-days and sign-in caches, the pushes and their merges, the
// sign-in claim's outcomes, the top-up record and hide-and-seek's end rule.
#include "events/RecurringEvents.h"

#include "events/EventsTestSupport.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSevenDaysLottery.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PUpdateActivityHideAndSeekData.h"
#include "protocol/SprotoType/PUpdateActivityTotalRechargeData.h"
#include "protocol/SprotoType/PUpdateSevenDaysData.h"
#include "protocol/SprotoType/PUpdateSevenDaysTaskData.h"
#include "protocol/SprotoType/PUpdateSignInData.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// Sets id and state only; the other task fields stay absent, which is enough for lookups by id and
// for the merge checks.
std::shared_ptr<SevenDaysTaskData> Task(int id, int state) {
    auto t = std::make_shared<SevenDaysTaskData>();
    t->set_id(id);
    t->set_state(state);
    return t;
}

// The fixed numbers differ from the values held before a reply, so a test can tell that the record
// was stored: cost 100 against the starting 9999, for example.
std::shared_ptr<SevenDaysData> Seven(int openDays, std::vector<std::shared_ptr<SevenDaysTaskData>> tasks) {
    auto d = std::make_shared<SevenDaysData>();
    d->set_open_days(openDays);
    d->set_score(30);
    d->set_lottery_cost(100);
    d->set_state_1in4(0);
    d->set_end_time(5000);
    d->set_task_data(List(std::move(tasks)));
    return d;
}

// Probes ids 1 to 19 through the public lookup, so the result is in ascending order whatever order
// the records are held in. A task with an id of 20 or more would not show up here.
std::vector<int> TaskIds(RecurringEvents& f) {
    std::vector<int> ids;
    for (int id = 1; id < 20; ++id)
        if (f.GetTaskDataById(id)) ids.push_back(id);
    return ids;
}

class RecurringEventsTest : public eventstest::EventsTest {
protected:
    // The handler keeps a share of the record, so it can answer several fetches with the same data
    // until a later call serves something else.
    void ServeSeven(std::shared_ptr<SevenDaysData> data) {
        Serve<PGetSevenDaysData>([data](PGetSevenDaysData::response& r) { r.set_data(data); });
    }
    // Returns whether the callback came at all; what it reported goes to result, so a refused
    // fetch returns true with *result false. An answer from the cache has already set done before
    // the pump starts.
    bool FetchSeven(bool force, bool* result = nullptr) {
        bool done = false, ok = false;
        Family().RequestSeventData([&](bool r) { done = true, ok = r; }, force);
        const bool answered = PumpUntil([&] { return done; });
        if (result) *result = ok;
        return answered;
    }
};

TEST_F(RecurringEventsTest, BeforeAnyReplyTheValuesSayNothingIsAvailable) {
    RecurringEvents& f = Family();
    EXPECT_EQ(f.GetLotteryCost(), 9999);
    EXPECT_EQ(f.GetSevenState1in4(), -1);
    EXPECT_EQ(f.CurrentSignInDay(), -1);
    EXPECT_EQ(f.GetRechargeScore(), 100);
    EXPECT_EQ(f.GetRechargeDataById(1), nullptr);
    // With no lottery list held there is no unclaimed reward, so the answer is true, while the
    // state of a single unknown reward is -1.
    EXPECT_TRUE(f.IsLotteryRewardReceived());
    EXPECT_EQ(f.GetSevenLotteryState(1), -1);
    EXPECT_EQ(f.GetDailySignInState(1), 0);
    EXPECT_EQ(f.GetToday(), 0);
    EXPECT_EQ(f.GetSignInDays(), 0);
    // The service holds a hide-and-seek record from the start, but its position list is absent, so
    // readers must check the list before using it.
    ASSERT_NE(grabBag->GetHideAndSeekData(), nullptr);
    EXPECT_FALSE(grabBag->GetHideAndSeekData()->pos_list());
}

TEST_F(RecurringEventsTest, EveryLoginSendsTheFetchesAgainEvenWithTheDataHeld) {
    ServeSeven(Seven(3, {Task(1, 0)}));
    Login();
    // These two checks prove that the first login filled both caches. Without them the counts
    // below could reach 2 merely because nothing was held and an unforced fetch had to be sent.
    ASSERT_FALSE(TaskIds(Family()).empty());
    ASSERT_NE(Family().CurrentSignInDay(), -1);
    Login();
    // One request per login for each tag. A login fetch that accepted cached data would leave the
    // seven-days or sign-in count at 1.
    for (int tag : {PGetSevenDaysData::Tag, PGetSignInData::Tag, PGetMainMapData::Tag, PGetActivityTotalRechargeData::Tag,
                    PGetActivityHideAndSeekData::Tag})
        EXPECT_EQ(server.CountOf(tag), 2u) << tag;
}

TEST_F(RecurringEventsTest, TheSevenDaysFetchAnswersFromItsCacheOnlyWhenUnforcedWithTasksHeld) {
    // A successful reply with no tasks still reports true, but it does not count as held data, so
    // the next unforced fetch goes out as well.
    ServeSeven(Seven(3, {}));
    bool ok = false;
    ASSERT_TRUE(FetchSeven(false, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.CountOf(PGetSevenDaysData::Tag), 1u) << "an empty task list is fetched";
    ServeSeven(Seven(3, {Task(1, 0), Task(2, 1)}));
    ASSERT_TRUE(FetchSeven(false));
    EXPECT_EQ(server.CountOf(PGetSevenDaysData::Tag), 2u);
    EXPECT_EQ(Family().GetLotteryCost(), 100);
    EXPECT_EQ(Family().GetSevenEndTime(), 5000);
    // Tasks 1 and 2 are held now, so the callback reports true while the request count stays at 2.
    ASSERT_TRUE(FetchSeven(false, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.CountOf(PGetSevenDaysData::Tag), 2u) << "tasks held: nothing sent";
    ASSERT_TRUE(FetchSeven(true));
    EXPECT_EQ(server.CountOf(PGetSevenDaysData::Tag), 3u) << "forced: always sent";

    // The refusal has to be forced: with tasks held, an unforced call would be answered from the
    // cache and would not reach the server.
    Refuse<PGetSevenDaysData>();
    ASSERT_TRUE(FetchSeven(true, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(TaskIds(Family()), (std::vector<int>{1, 2})) << "a refusal keeps the held record";
}

TEST_F(RecurringEventsTest, PushesCopyOnlyWhatTheyCarryAndMergeTasksById) {
    ServeSeven(Seven(3, {Task(1, 0), Task(2, 0)}));
    ASSERT_TRUE(FetchSeven(true));
    EXPECT_EQ(LogCount(" 七日任务最外层红点 : false"), 1) << "the fetch runs the clean-up";
    // Lights the event's point by hand after the fetch, whose own clean-up has already run, so
    // that only the push can be what clears it.
    Mark(RedPointModuleType::ActivityPoint, 4001);

    // Only the score is set. An absent field differs from a zero one: open days 3, cost 100 and
    // both tasks must survive the push.
    auto scoreOnly = std::make_shared<SevenDaysData>();
    scoreOnly->set_score(77);
    auto push = std::make_shared<PUpdateSevenDaysData::request>();
    push->set_data(scoreOnly);
    PushRecord(PUpdateSevenDaysData::Tag, push, GameSystemEvents::OnSevenDaysDataUpdate);
    EXPECT_EQ(Family().GetSevenScore(), 77);
    EXPECT_EQ(Family().GetSevenOpenDays(), 3);
    EXPECT_EQ(Family().GetLotteryCost(), 100);
    EXPECT_EQ(TaskIds(Family()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 4001)) << "the clean-up ran: nothing is lit";
    EXPECT_EQ(LogCount(" 七日任务最外层红点 : false"), 2);

    auto tasks = std::make_shared<PUpdateSevenDaysTaskData::request>();
    // Task 5 is new and task 2 is held with state 0, so one push covers both paths: 5 is added, 2
    // takes state 2, and task 1, which the push does not name, stays.
    tasks->set_data(List<SevenDaysTaskData>({Task(5, 0), Task(2, 2)}));
    PushRecord(PUpdateSevenDaysTaskData::Tag, tasks, GameSystemEvents::OnSevenDaysDataUpdate);
    EXPECT_EQ(TaskIds(Family()), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Family().GetTaskDataById(2)->state(), 2);
    EXPECT_EQ(LogCount("UpdateSevenDaysData add 5"), 1);
    EXPECT_EQ(LogCount("UpdateSevenDaysData update 2"), 1);
    // The text stops before the outcome, so a clean-up that ended in true would be counted too.
    // The 2 are those of the fetch and the first push.
    EXPECT_EQ(LogCount(" 七日任务最外层红点"), 2) << "a task push runs no clean-up";
}

TEST_F(RecurringEventsTest, TheLotteryStoresItsListAndScoreAndARefusalIsLoggedOnly) {
    Serve<PGetSevenDaysLottery>([](PGetSevenDaysLottery::response& r) {
        // One reward has state 1 and the other state 0. The one at 0 is still to be received,
        // which makes IsLotteryRewardReceived false below.
        auto a = std::make_shared<SevenDaysLotteryData>();
        a->set_reward_id(4);
        a->set_state(1);
        auto b = std::make_shared<SevenDaysLotteryData>();
        b->set_reward_id(5);
        b->set_state(0);
        r.set_lottery_data(List<SevenDaysLotteryData>({a, b}));
        r.set_score(3);
        r.set_slot(2);
    });
    // Zero stands for no answer yet, so the served slot has to be something else for the pump to
    // notice the callback.
    int slot = 0;
    Family().RequestSevenLottery([&](const RecurringEvents::Items&, int s) { slot = s; });
    ASSERT_TRUE(PumpUntil([&] { return slot != 0; }));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(Family().GetSevenScore(), 3);
    EXPECT_EQ(Family().GetSevenLotteryState(4), 1);
    // Reward 9 is not in the stored list, so it reads as -1 and not as 0, the state of a listed
    // reward that is not received.
    EXPECT_EQ(Family().GetSevenLotteryState(9), -1);
    EXPECT_FALSE(Family().IsLotteryRewardReceived());
    EXPECT_EQ(Family().GetLotteryDatas().size(), 2u);

    Refuse<PGetSevenDaysLottery>(9);
    // This callback would overwrite slot with -1. Since a refusal calls nobody, the test waits for
    // the second request and for all work to settle, then finds the 2 of the first draw.
    Family().RequestSevenLottery([&](const RecurringEvents::Items&, int) { slot = -1; });
    ASSERT_TRUE(ServerGot(PGetSevenDaysLottery::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(LogCount("OnGetSevenDaysLottery error : 9"), 1);
}

TEST_F(RecurringEventsTest, TheSignInFetchIsCachedUntilForcedAndTheClaimReportsItsOutcome) {
    Serve<PGetSignInData>([](PGetSignInData::response& r) {
        auto d = std::make_shared<SignInData>();
        auto day = std::make_shared<SignInDailyData>();
        day->set_id(1);
        day->set_state(1);
        d->set_signin_daily_data(List<SignInDailyData>({day}));
        d->set_total_times(1);
        d->set_day_of_month(9);
        r.set_data(d);
    });
    bool ok = false;
    // Not forced, yet it is sent, because the sign-in day is still -1.
    Family().RequestDailySignIn([&](bool r) { ok = r; }, false);
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    EXPECT_NE(Family().CurrentSignInDay(), -1);
    EXPECT_EQ(Family().SignInTotalTimes(), 1);
    EXPECT_EQ(Family().GetDailySignInState(1), 1);
    EXPECT_EQ(Family().GetToday(), 9);
    // Resetting ok and then checking it without pumping shows that the callback runs inside the
    // call itself.
    ok = false;
    Family().RequestDailySignIn([&](bool r) { ok = r; }, false);
    EXPECT_TRUE(ok) << "answered from the cache at once";
    EXPECT_EQ(server.CountOf(PGetSignInData::Tag), 1u);

    // A push replaces the record and copies what it carries.
    auto pushed = std::make_shared<SignInData>();
    // The push leaves out the daily list, so the total goes from 1 to 2 and today from 9 to 10
    // while day 1 keeps its state 1.
    pushed->set_total_times(2);
    pushed->set_day_of_month(10);
    auto push = std::make_shared<PUpdateSignInData::request>();
    push->set_data(pushed);
    PushRecord(PUpdateSignInData::Tag, push, GameSystemEvents::OnSignInDataUpdate);
    EXPECT_EQ(Family().SignInTotalTimes(), 2);
    EXPECT_EQ(Family().GetDailySignInState(1), 1) << "the daily list was not in the push";
    EXPECT_EQ(Family().GetToday(), 10);

    struct Case {
        int result;
        int reported;  // 99: no call
    };
    // Success reports 0, result 2801 reports -1, and another refusal such as 5 leaves the callback
    // uncalled.
    for (const Case c : {Case{0, 0}, Case{2801, -1}, Case{5, 99}}) {
        errorRows[c.result] = ErrorCodeRow{};
        Serve<PGetSignInDailyReward>([](PGetSignInDailyReward::response&) {}, c.result);
        // Requests add up over the three rounds, so each round waits for one more than it found at
        // its start.
        const std::size_t sent = server.CountOf(PGetSignInDailyReward::Tag);
        // Starts at the no-call mark, so for result 5 the value simply stays. That can only be
        // judged after Settled, since a missing call gives no signal to wait for.
        int reported = 99;
        Family().RequestSignIn(2, 1, [&](int code, const RecurringEvents::Items&, const RecurringEvents::Items&) { reported = code; });
        ASSERT_TRUE(ServerGot(PGetSignInDailyReward::Tag, sent + 1));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(reported, c.reported) << c.result;
        // The patch flag must reach the server as given, whatever result comes back.
        EXPECT_EQ(LastSent<PGetSignInDailyReward>()->patch_signin(), 1);
    }
}

TEST_F(RecurringEventsTest, TheTopUpRecordIsReplacedByItsFetchAndPatchedByItsPush) {
    // The same push is sent twice, before and after the fetch. The first has no record to merge
    // into and is dropped, so the score remains at the default 100.
    auto push = std::make_shared<PUpdateActivityTotalRechargeData::request>();
    auto part = std::make_shared<ActivityTotalRechargeData>();
    part->set_score(500);
    push->set_data(part);
    PushRecord(PUpdateActivityTotalRechargeData::Tag, push, GameSystemEvents::OnActivityRechargeDataUpdate);
    EXPECT_EQ(Family().GetRechargeData(), nullptr) << "nothing held: nothing merged";
    EXPECT_EQ(Family().GetRechargeScore(), 100);

    Serve<PGetActivityTotalRechargeData>([](PGetActivityTotalRechargeData::response& r) {
        auto d = std::make_shared<ActivityTotalRechargeData>();
        d->set_score(60);
        d->set_extra_cond(600);
        auto row = std::make_shared<ActivityRechargeData>();
        row->set_id(2);
        row->set_state(1);
        d->set_recharge_data(List<ActivityRechargeData>({row}));
        r.set_data(d);
    });
    // This callback carries no result: it runs after a successful fetch only, so being called is
    // the proof that the record was stored.
    bool done = false;
    Family().RequestRechargeData([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(Family().GetRechargeScore(), 60);
    EXPECT_EQ(Family().GetRechargeDataById(2)->state(), 1);
    // Now a record is held and the score goes from 60 to 500. The extra condition of 600, which
    // the push does not carry, is kept.
    PushRecord(PUpdateActivityTotalRechargeData::Tag, push, GameSystemEvents::OnActivityRechargeDataUpdate);
    EXPECT_EQ(Family().GetRechargeScore(), 500);
    EXPECT_EQ(Family().GetRechargeData()->extra_cond(), 600);
}

TEST_F(RecurringEventsTest, HideAndSeekAtItsEndHasNoPositionsAndClearsTheMapBadge) {
    struct Case {
        int state;
        std::vector<int32_t> positions;
        std::size_t left;
        bool badgeKept;
    };
    // The badge follows the positions left, not the state alone. State -1 drops all three
    // positions and the badge; state 0 with one position keeps both; state 0 with an empty list
    // clears the badge as well.
    for (const Case& c : {Case{-1, {1, 2, 3}, 0, false}, Case{0, {2}, 1, true}, Case{0, {}, 0, false}}) {
        Mark(RedPointModuleType::MainMap, 1);
        Serve<PGetActivityHideAndSeekReward>([c](PGetActivityHideAndSeekReward::response& r) {
            auto d = std::make_shared<ActivityHideAndSeekData>();
            d->set_state(c.state);
            d->set_pos_list(std::make_shared<std::vector<int32_t>>(c.positions));
            r.set_data(d);
        });
        // The event count also grows over the rounds, so each round compares with the count at its
        // start.
        const int before = posted[GameSystemEvents::OnHideAndSeekDataUpdate];
        bool called = false;
        Family().RequestGetHideAndSeekReward(3, [&](const RecurringEvents::Items&) {
            called = true;
            // Checked inside the callback, where the count must not have moved yet: a screen gets
            // its items first and is told of the new data afterwards.
            EXPECT_EQ(posted[GameSystemEvents::OnHideAndSeekDataUpdate], before) << "the event follows the callback";
        });
        // Waiting for the event, the later of the two steps, means the callback must have run by
        // the time called is checked.
        ASSERT_TRUE(PumpUntil([&] { return posted[GameSystemEvents::OnHideAndSeekDataUpdate] > before; }));
        EXPECT_TRUE(called);
        const auto& left = grabBag->GetHideAndSeekData()->pos_list();  // an empty list may arrive absent
        EXPECT_EQ(left ? left->size() : 0u, c.left) << c.state;
        EXPECT_EQ(Marked(RedPointModuleType::MainMap, 1), c.badgeKept) << c.state;
        // The second case leaves its badge lit, so the module is emptied before the next round
        // marks its own.
        Common().redPoints.modules[static_cast<int>(RedPointModuleType::MainMap)]->clear();
    }

    // The push applies the same rule; the login fetch only empties an ended record's positions.
    Mark(RedPointModuleType::MainMap, 1);
    auto ended = std::make_shared<ActivityHideAndSeekData>();
    ended->set_state(-1);
    ended->set_pos_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4, 5}));
    Serve<PGetActivityHideAndSeekData>([ended](PGetActivityHideAndSeekData::response& r) { r.set_data(ended); });
    Family().RequestGetActivityHideAndSeekData();
    // The fetch takes no callback, so the test waits until the server has the request and the
    // client has settled.
    ASSERT_TRUE(ServerGot(PGetActivityHideAndSeekData::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(grabBag->GetHideAndSeekData()->pos_list()->empty());
    EXPECT_TRUE(Marked(RedPointModuleType::MainMap, 1)) << "a fetch leaves the badge";
    auto push = std::make_shared<PUpdateActivityHideAndSeekData::request>();
    // The same ended record now comes as a push, and this time the badge goes too, which sets the
    // push apart from the fetch above.
    push->set_data(ended);
    PushRecord(PUpdateActivityHideAndSeekData::Tag, push, GameSystemEvents::OnHideAndSeekDataUpdate);
    EXPECT_FALSE(Marked(RedPointModuleType::MainMap, 1));
}

}  // namespace
}  // namespace Norvane
