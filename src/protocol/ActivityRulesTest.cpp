// The rules of the recurring-event, festival, temple-fair, collect-map, secrets, match-test
// and birthday records.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "protocol/ActivityRules.h"
#include "protocol/ListRules.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"

using namespace SprotoType;
using Norvane::ActivityRules;
using Norvane::ListRules;

namespace {

// Builds a record list from braces. The result is a shared, changeable vector, which the rules
// that edit lists in place rely on.
template <class T>
sproto::RecordList<T> L(std::initializer_list<std::shared_ptr<T>> l) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(l);
}

// Works for any record type that has both set_id and set_state.
template <class T>
std::shared_ptr<T> idState(int id, int state) {
    auto r = std::make_shared<T>();
    r->set_id(id);
    r->set_state(state);
    return r;
}

// A shop entry with just the two fields the goods tests look at: its key and the count that shows
// which record won.
std::shared_ptr<ActivityGoodsData> goods(int id, int left) {
    auto g = std::make_shared<ActivityGoodsData>();
    g->set_goods_id(id);
    g->set_left_count(left);
    return g;
}

// Keys each entry by its own goods_id, so of two entries with one id the later would remain.
sproto::RecordMap<ActivityGoodsData> goodsMap(std::initializer_list<std::shared_ptr<ActivityGoodsData>> l) {
    auto m = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityGoodsData>>>();
    for (const auto& g : l) (*m)[g->goods_id()] = g;
    return m;
}

} // namespace

// Checks the open bounds and both edges of the window.
TEST(ActivityRules, EventTimeWindow) {
    struct Case {
        int64_t start, end, now;
        bool in;
    };
    // The first two rows would fail as ordinary windows: 1000 is past the end 50 and 0 is before
    // the start 100, yet the -1 on the other side opens them. The rows with 100 and 200 pin the
    // edges: 99 is out, 100 and 199 are in, 200 is out.
    const Case cases[] = {
        {-1, 50, 1000, true}, {100, -1, 0, true},   {100, 200, 100, true}, {100, 200, 199, true},
        {100, 200, 200, false}, {100, 200, 99, false}, {-1, -1, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActivityRules::InTimeWindow(c.start, c.end, c.now), c.in) << c.start << " " << c.end << " " << c.now;
}

// Follows both value structs through a full reply and then a partial push, to show that the first
// overwrites everything and the second only what it carries.
TEST(ActivityRules, SignInAndSevenDaysValues) {
    Norvane::SevenDaysValues seven;
    EXPECT_EQ(seven.state_1in4, -1);  // before any record
    EXPECT_EQ(seven.lottery_cost, 9999);

    // lottery_cost and state_1in4 are deliberately left unset, so the reply has to replace their
    // starting values 9999 and -1.
    SevenDaysData reply;
    reply.set_end_time(500);
    reply.set_score(10);
    reply.set_lottery_data(L({std::make_shared<SevenDaysLotteryData>()}));
    reply.set_task_data(L({idState<SevenDaysTaskData>(1, 0)}));
    ActivityRules::ApplySevenDaysReply(seven, reply);
    EXPECT_EQ(seven.lottery_cost, 0);  // a reply copies all eight, absent ones as 0
    EXPECT_EQ(seven.state_1in4, 0);
    // Only score is present in the push: it goes from 10 to 40, while end_time and the lottery
    // list must survive from the reply.
    SevenDaysData push;
    push.set_score(40);
    ActivityRules::ApplySevenDaysPush(seven, push);
    EXPECT_EQ(seven.score, 40);
    EXPECT_EQ(seven.end_time, 500);
    EXPECT_EQ(seven.lottery_data->size(), 1u);
    // The push carried no task_data, so the list still holds task 1 from the reply; adding id 2
    // makes two entries.
    ListRules::ReplaceOrAppendBy(seven.task_data, idState<SevenDaysTaskData>(2, 1),
                                 [](const SevenDaysTaskData& t) -> int64_t { return t.id(); });
    EXPECT_EQ(seven.task_data->size(), 2u);  // an id not stored is appended

    Norvane::SignInValues sign;
    SignInData signReply;
    signReply.set_state(1);
    signReply.set_total_times(4);
    signReply.set_reward_id(7);
    ActivityRules::ApplySignInReply(sign, signReply);
    // Only total_times is pushed, 4 becoming 5; state and reward_id show that absent fields were
    // not reset to 0.
    SignInData signPush;
    signPush.set_total_times(5);
    ActivityRules::ApplySignInPush(sign, signPush);
    EXPECT_EQ(sign.total_times, 5);
    EXPECT_EQ(sign.state, 1);
    EXPECT_EQ(sign.reward_id, 7);
}

// Runs three event records through their update paths. The spring festival part builds on one
// record step by step, so the order of its blocks matters.
TEST(ActivityRules, HideAndSeekRechargeAndSpringFestival) {
    struct Case {
        int state;
        size_t positions;
    };
    // Both cases start with the two positions 3 and 4. State -1 must throw them away yet leave the
    // field present, and state 1 must keep them.
    for (const Case c : {Case{-1, 0}, Case{1, 2}}) {
        ActivityHideAndSeekData d;
        d.set_state(c.state);
        d.set_pos_list(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 4}));
        ActivityRules::OnHideAndSeekReceived(d);
        EXPECT_TRUE(d.HasPos_list());
        EXPECT_EQ(d.pos_list()->size(), c.positions) << c.state;
    }

    // The merge takes score 5 from the push and leaves activity_id at 9, because the push never
    // set it.
    auto recharge = std::make_shared<ActivityTotalRechargeData>();
    recharge->set_score(1);
    recharge->set_activity_id(9);
    ActivityTotalRechargeData rpush;
    rpush.set_score(5);
    ListRules::MergeIfStored(recharge, rpush);
    EXPECT_EQ(recharge->score(), 5);
    EXPECT_EQ(recharge->activity_id(), 9);

    // The record starts with 3 fireworks and stage 1 in state 1; the later checks compare against
    // these values.
    auto spring = std::make_shared<ActivityNewYearData>();
    spring->set_fireworks_count(3);
    spring->set_stage_data(L({idState<ActivityNewYearStageData>(1, 1)}));
    auto tasks = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityNewYearTaskData>>>();
    (*tasks)[1] = idState<ActivityNewYearTaskData>(1, 1);
    (*tasks)[2] = idState<ActivityNewYearTaskData>(2, 0);
    // Stores two tasks, which the fireworks push must leave in place and the pushed task map must
    // replace.
    ActivityRules::SetNewYearTasks(spring.get(), tasks, std::make_shared<ActivityNewYearTypeTaskData>());
    EXPECT_TRUE(spring->HasType_task_ids());
    // Goods 10 starts with one left, so that the purchase below has an entry to overwrite.
    ActivityRules::SetNewYearGoods(spring.get(), goodsMap({goods(10, 1)}));

    // A push of fireworks_count alone changes that field alone.
    ActivityNewYearData p1;
    // Zero is set explicitly and therefore counts as present: the merge must write it over the
    // stored 3 instead of taking it for a missing value.
    p1.set_fireworks_count(0);
    ListRules::MergeIfStored(spring, p1);
    EXPECT_EQ(spring->fireworks_count(), 0);
    EXPECT_EQ(spring->task_data()->size(), 2u);
    // A pushed task map replaces the stored one whole.
    ActivityNewYearData p2;
    auto pushedTasks = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityNewYearTaskData>>>();
    (*pushedTasks)[2] = idState<ActivityNewYearTaskData>(2, 1);
    // The pushed map holds task 2 alone, so task 1 must disappear. Goods behave differently:
    // PutNewYearGoods keeps entries that are not named.
    p2.set_task_data(pushedTasks);
    ListRules::MergeIfStored(spring, p2);
    EXPECT_EQ(spring->task_data()->count(1), 0u);
    // A purchase writes goods by key.
    ActivityRules::PutNewYearGoods(spring.get(), goodsMap({goods(10, 0), goods(11, 5)}));
    // Goods 10 is overwritten and 11 is added, giving two entries and not three.
    EXPECT_EQ(spring->goods_data()->size(), 2u);
    EXPECT_EQ(spring->goods_data()->at(10)->left_count(), 0);
    // Stages: stored, missing (a fresh not-cleared stage), nothing stored.
    EXPECT_EQ(ActivityRules::NewYearStage(spring.get(), 1)->state(), 1);
    // Only stage 1 is stored, so id 6 takes the fallback path. The presence check matters because
    // a getter returning 0 would not tell a set state from an unset one.
    auto fresh = ActivityRules::NewYearStage(spring.get(), 6);
    EXPECT_EQ(fresh->id(), 6);
    EXPECT_TRUE(fresh->HasState());
    EXPECT_EQ(fresh->state(), 0);
    EXPECT_EQ(ActivityRules::NewYearStage(nullptr, 2)->state(), 0);
    ActivityRules::PutNewYearGoods(nullptr, goodsMap({goods(1, 1)}));  // nothing stored: no crash
}

// Covers purchase replacement, the riddle group size and each condition that can keep the
// collect-map badge.
TEST(ActivityRules, TempleShopRiddlesAndTheCollectMapBadge) {
    // Goods 2 is listed twice on purpose: a rule that stopped at the first match would leave the
    // last entry at 3.
    auto shop = L({goods(1, 3), goods(2, 3), goods(2, 3)});
    ActivityRules::ApplyTempleGoodsPurchase(shop, L({goods(2, 2), goods(9, 1)}));
    // An assertion that stops the test, since the lines after it index the list up to position 2.
    ASSERT_EQ(shop->size(), 3u);  // 9 unknown: dropped
    EXPECT_EQ((*shop)[0]->left_count(), 3);
    EXPECT_EQ((*shop)[1]->left_count(), 2);
    EXPECT_EQ((*shop)[2]->left_count(), 2) << "every held entry of the goods takes the purchase";

    struct Riddles {
        int count;
        bool shown;
    };
    // Tries one below and one above three, so a rule written as "at least three" would fail on the
    // 4.
    for (const Riddles c : {Riddles{3, true}, Riddles{2, false}, Riddles{4, false}}) {
        ActivityTempleData t;
        // The type is spelled out because it cannot be deduced from empty braces.
        auto l = L<ActivityRiddleData>({});
        for (int i = 0; i < c.count; ++i) l->push_back(std::make_shared<ActivityRiddleData>());
        t.set_riddle_data(l);
        EXPECT_EQ(ActivityRules::RiddleStatesShown(&t), c.shown) << c.count;
    }
    EXPECT_FALSE(ActivityRules::RiddleStatesShown(nullptr));

    struct Badge {
        int fragments, cost, state, lotteryMap;
        bool stays;
    };
    // The first row meets the cost exactly, and the second is one fragment short. The third has
    // plenty of fragments but state 2 rules them out. The fourth and fifth have no fragments and
    // rest on the lottery map and on state 3 alone. The last shows that state 0 counts like state
    // 1.
    const Badge badges[] = {
        {5, 5, 1, 0, true},  {4, 5, 1, 0, false}, {9, 5, 2, 0, false},
        {0, 5, 2, 2, true},  {0, 5, 3, 0, true},  {5, 5, 0, 0, true},
    };
    for (const auto& c : badges) {
        ActivityDrawingData d;
        d.set_map_fragment_count(c.fragments);
        d.set_draw_map_cost(c.cost);
        d.set_state(c.state);
        d.set_lottery_map_id(c.lotteryMap);
        EXPECT_EQ(ActivityRules::DrawingBadgeStays(d), c.stays)
            << c.fragments << "/" << c.cost << " state " << c.state << " map " << c.lotteryMap;
    }
}

// Covers the lookups by id or character: which duplicate wins, and what comes back when there is
// no match or no record at all.
TEST(ActivityRules, SecretsQuizAndBirthdayLookups) {
    auto task = [](int id, int status) {
        auto t = std::make_shared<SecretsEachTask>();
        t->set_id(id);
        t->set_status(status);
        return t;
    };
    auto secret = [](int id) {
        auto s = std::make_shared<SecretsTask>();
        s->set_id(id);
        return s;
    };
    ActivitySecrets s;
    // The ids are out of order, so the check on {1, 3, 5} can only pass if the record's own list
    // was sorted.
    s.set_all_secrets_data(L({secret(5), secret(1), secret(3)}));
    ActivityRules::SortSecrets(s);
    std::vector<int> order;
    for (const auto& x : *s.all_secrets_data()) order.push_back(x->id());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));
    s.set_all_collect_task(L({task(1, 2)}));
    // Task 1 is in both lists with different statuses, 2 and 0, which reveals the list that was
    // asked first. Task 2 is only in this one and task 3 in neither.
    s.set_all_jm_secrets_task(L({task(1, 0), task(2, 1)}));
    EXPECT_EQ(ActivityRules::SecretsTaskState(&s, 1), 2);  // the collection tasks first
    EXPECT_EQ(ActivityRules::SecretsTaskState(&s, 2), 1);
    EXPECT_EQ(ActivityRules::SecretsTaskState(&s, 3), -1);
    EXPECT_EQ(ActivityRules::SecretsTaskState(nullptr, 1), -1);

    auto quiz = [](int chr, int state) {
        auto q = std::make_shared<QuestionChrData>();
        q->set_chr(chr);
        q->set_state(state);
        return q;
    };
    QuestionData qd;
    // Character 2 has two records; getting state 3 and not 9 shows that the earlier one is
    // returned.
    qd.set_data(L({quiz(2, 3), quiz(1, 2), quiz(2, 9)}));
    EXPECT_EQ(ActivityRules::QuizOf(&qd, 2)->state(), 3);
    EXPECT_EQ(ActivityRules::QuizOf(&qd, 4), nullptr);
    EXPECT_EQ(ActivityRules::QuizOf(nullptr, 1), nullptr);

    auto btask = [](int id, int status) {
        auto t = std::make_shared<ChrBirthdayEachTaskData>();
        t->set_id(id);
        t->set_status(status);
        return t;
    };
    BirthdayTaskData b;
    // The stored order differs from the table order, id 7 is doubled and id 5 is missing. The
    // table {3, 5, 7} must therefore give statuses 0, -1 and 2.
    b.set_task_data(L({btask(7, 2), btask(3, 0), btask(7, 1)}));
    const auto tasks = ActivityRules::BirthdayTasks(&b, {3, 5, 7});
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->status(), 0);
    EXPECT_EQ(tasks[1]->id(), 5);
    EXPECT_EQ(tasks[1]->status(), -1);
    EXPECT_EQ(tasks[2]->status(), 2);  // first match
    // Without a stored record each table id still yields a placeholder, so the result can be
    // indexed.
    EXPECT_EQ(ActivityRules::BirthdayTasks(nullptr, {1})[0]->status(), -1);
}
