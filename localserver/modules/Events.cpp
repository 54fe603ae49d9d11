// The local server's side of the events (EventsRules.h): the rules, and the module that registers
// them with the events' sample data and their rows of the client's tables; and the list of open
// events other modules change (EventStates.h).
//
// Data: Events/activities.json (the open events, a list of ActivityData), Events/sevendays.json
// (SevenDaysData), Events/signin.json (SignInData), Events/recharge.json
// (ActivityTotalRechargeData), Events/hideandseek.json (ActivityHideAndSeekData),
// Events/signincat.json (SignInCatData), Events/claims.json (what each kind of claim no table
// shows pays: {"found": [ItemData...], "lastPiece": [...]}), Events/invitation.json
// (EnterInvitationActivateData).
#include "localserver/modules/EventsRules.h"

#include "core/time/ServerCalendar.h"
#include "localserver/ClientTables.h"
#include "localserver/modules/EventStates.h"
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/modules/MonthlyCard.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"
#include "tables/ItemModel.h"

#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivityData.h"
#include "protocol/SprotoType/PUpdateActivityTotalRechargeData.h"
#include "protocol/SprotoType/PUpdateInvitationData.h"
#include "protocol/SprotoType/PUpdateSevenDaysData.h"
#include "protocol/SprotoType/PUpdateSevenDaysTaskData.h"
#include "protocol/SprotoType/PUpdateSignInCatData.h"
#include "protocol/SprotoType/PUpdateSignInData.h"
#include "protocol/SprotoType/RewardDataDetail.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"
#include "protocol/SprotoType/TaskDataDetail.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace Norvane::EventsRules {
namespace {

using namespace SprotoType;

// Refusals of the claims (answered with their text).
constexpr int kAlreadySigned = 2801;
constexpr int kNotClaimable = 2802;
constexpr int kNoMakeUpLeft = 2803;

// The survey (event 1).
constexpr int kSurvey = 1;
// Error codes of this server (answered with their text).
constexpr int kNotHidden = 3101;
constexpr int kNotFinishable = 3102;
constexpr int kAlreadyFinished = 3103;

// The invitation task ids and the puzzle piece ids run on from this value, and code below does
// arithmetic with it: ids up to kFirstInvitationTask + 1 (1001 and 1002) deal in silver keys,
// higher ones in gold keys.
constexpr int kFirstInvitationTask = 1001;  // also the first puzzle piece
constexpr int kFirstShareTask = 1002;
// This piece takes no key. It is also the exclusive end of the loop in OpenPuzzlePiece that checks
// pieces 1001 to 1006, so the ids between must stay without gaps.
constexpr int kFinalPiece = 1007;
// The one friend code EnterInvitationCode accepts.
constexpr const char* kSampleFriendCode = "FRIEND88";
constexpr int kBadCode = 3104;
constexpr int kCodeUsed = 3105;

// Pays the Reward row (nothing for a row the table does not have).
ItemList PayReward(LocalServerCall& call, const EventsState& events, int rewardId) {
    return PayItems(call, TableRewardItems(events.rewardRows, rewardId));
}

// The reward of a key of one of the maps of the state (0, no row, without one).
template <class Map>
int RewardOf(const Map& rewards, int key) {
    // find rather than operator[], since the map is const and a lookup must not add entries to it.
    const auto at = rewards.find(key);
    return at == rewards.end() ? 0 : at->second;
}

// What a kind of claim pays (nothing for a kind the file does not list), paid to the player.
ItemList Pay(LocalServerCall& call, const EventsState& events, const std::string& kind) {
    const auto at = events.claims.find(kind);
    return PayItems(call, at == events.claims.end() ? nullptr : at->second);
}

// Wraps one record as a list, for pushes whose data is a list. The entry is a copy, so a later
// change to the state's record does not reach into a push already built; the record must not be
// null.
template <class T>
sproto::RecordList<T> One(const std::shared_ptr<T>& record) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(1, std::make_shared<T>(*record));
}

// Sends the whole seven days record as it is at the moment of the call, so call it after the last
// change to the record. The record must be loaded.
void PushSevenDays(LocalServerCall& call, const EventsState& events) {
    PUpdateSevenDaysData::request push;
    push.set_data(std::make_shared<SevenDaysData>(*events.sevenDays));
    call.Push<PUpdateSevenDaysData>(push);
}

void PushRecharge(LocalServerCall& call, const EventsState& events) {
    PUpdateActivityTotalRechargeData::request push;
    push.set_data(std::make_shared<ActivityTotalRechargeData>(*events.recharge));
    call.Push<PUpdateActivityTotalRechargeData>(push);
}

// Takes a copy of the record, so the handlers call it once all their changes are made.
void PushSignIn(LocalServerCall& call, const SignInData& sign) {
    PUpdateSignInData::request push;
    push.set_data(std::make_shared<SignInData>(sign));
    call.Push<PUpdateSignInData>(push);
}

void PushLoginCat(LocalServerCall& call, const SignInCatData& cat) {
    PUpdateSignInCatData::request push;
    push.set_data(std::make_shared<SignInCatData>(cat));
    call.Push<PUpdateSignInCatData>(push);
}

// Returns the list's own entry and not a copy, so what a caller sets on it changes the state. The
// first match wins; null entries are skipped, and a null list or an unknown id gives null.
template <class T>
std::shared_ptr<T> ById(const sproto::RecordList<T>& list, int id) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (entry && entry->id() == id) return entry;
    return nullptr;
}

// Like ById, for the invitation's tasks. The handlers move a task's state from 1 (still to do) to
// 2 (done, its key waiting) and then to 3 (key taken).
std::shared_ptr<TaskDataDetail> TaskOf(EnterInvitationActivateData& data, int id) {
    if (data.task_state())
        for (const auto& t : *data.task_state())
            if (t && t->id() == id) return t;
    return nullptr;
}

// A piece's state is 0 while closed and 1 once OpenPuzzlePiece has opened it.
std::shared_ptr<RewardDataDetail> PieceOf(EnterInvitationActivateData& data, int id) {
    if (data.reward_state())
        for (const auto& r : *data.reward_state())
            if (r && r->id() == id) return r;
    return nullptr;
}

// Dereferences data, so the handlers refuse the request before this point when there is no
// invitation record.
void PushInvitation(LocalServerCall& call, const std::shared_ptr<EnterInvitationActivateData>& data) {
    PUpdateInvitationData::request push;
    push.set_data(std::make_shared<EnterInvitationActivateData>(*data));
    call.Push<PUpdateInvitationData>(push);
}

}  // namespace

// Fills `out` kind by kind. On a failure it returns false with the reason in `why`, and the kinds
// read before the bad one stay in `out`, so a caller must not use the map then.
bool ReadClaims(const std::string& text, std::map<std::string, ItemList>& out, std::string& why) {
    // With the last argument false the parser does not throw: malformed text gives a discarded
    // value, which is not an object and ends in the refusal below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const auto& [kind, list] : doc.items()) {
        if (!list.is_array()) {
            why = kind + " is not a list";
            return false;
        }
        ItemList items;
        if (!ReadItemList(list, items, why)) return false;
        out[kind] = std::move(items);
    }
    return true;
}

// Reads what each top-up tier pays (for ClaimTopUpTier) and the score that opens it (for
// CountTopUp), both keyed by the tier's id. events.rewardRows must be loaded before, since the
// rewards are resolved here and not at the claim.
void ReadTierRewards(LocalServerSetup& setup, EventsState& events) {
    for (const auto& row : ClientTableRows(setup, "ActivityTotalRechargeTable")) {
        events.tierRewards[row.value("id", 0)] = TableRewardItems(events.rewardRows, row.value("rewardId", 0));
        events.tierScores[row.value("id", 0)] = row.value("score", 0);
    }
}

// Reads the rewards, prices and targets that the handlers below look up by id. Most are kept as
// Reward ids and resolved when paid; the survey's is resolved here, so events.rewardRows must be
// loaded before.
void ReadShownRewards(LocalServerSetup& setup, EventsState& events) {
    for (const auto& row : ClientTableRows(setup, "SignInTable"))
        events.signInDays[row.value("activity_Id", 0)].emplace_back(row.value("id", 0), row.value("reward", 0));
    // SignIn takes a row's place in this list as its day of the month, so the rows of an event
    // must be in the order of their ids, whatever order the table has them in.
    for (auto& [event, days] : events.signInDays) std::stable_sort(days.begin(), days.end());
    // The keys must be spelled as the table's columns are, "comsume" included: value() answers a
    // key it does not find with the default, so a corrected spelling would read every price as 0
    // without an error.
    for (const auto& row : ClientTableRows(setup, "SignInComsumeTable"))
        events.makeUpPrices.push_back({row.value("times", 0), row.value("comsume", 0), row.value("needMC", false)});
    // The table's valueType is turned into this server's task kind here, once, so CountSevenDays
    // only has to compare kinds.
    for (const auto& row : ClientTableRows(setup, "SevenDaysTaskTable"))
        events.sevenTasks[row.value("id", 0)] = {EventTaskKindOf(row.value("valueType", 0)), row.value("value", 0), row.value("reward", 0)};
    for (const auto& row : ClientTableRows(setup, "RechargeTable")) events.prices[row.value("id", 0)] = row.value("price", 0);
    // Two steps of lookup: the event first, then how many days have been claimed, counted from 1.
    for (const auto& row : ClientTableRows(setup, "SevenLoginTable"))
        events.catRewards[row.value("activityId", 0)][row.value("days", 0)] = row.value("reward", 0);
    for (const auto& row : ClientTableRows(setup, "JigsawRewardTable")) events.pieceRewards[row.value("id", 0)] = row.value("reward", 0);
    // For an item that is a box, effect_1 is used as the id of the Reward row that lists its
    // choices (see ClaimSevenDaysBox).
    for (const Item& row : LoadClientTable<Item>(setup)) events.boxRewards[row.id] = row.effect_1;
    // The survey's reward: the first id of the ';'-separated list of its Activity row's effectValue.
    for (const auto& row : ClientTableRows(setup, "ActivityTable"))
        if (row.value("id", 0) == kSurvey)
            events.surveyReward = TableRewardItems(events.rewardRows, std::atoi(row.value("effectValue", "").c_str()));
    // The pointer is still null when no row has the survey's id, and the list is empty when the id
    // read pays nothing. atoi stops at the first character that is no digit, so "12;15" gives 12,
    // and an empty text gives 0.
    if (!events.surveyReward || events.surveyReward->empty()) setup.Fail("the client's Activity row 1 names no survey reward");
}

// Brings the daily records up to date. `days` is how far back the previous day lies, so a player
// who was away for several days gets one call that covers them all.
void NewDay(LocalServerCall& call, int days) {
    EventsState& events = call.state().Get<EventsState>();
    SignInData& sign = *events.signIn;
    // The day the records were last valid for: with today 3 May and days 5 it is 28 April, so the
    // month has changed and the sign-ins start again.
    const DateTime before = ServerCalendar::GetCurrentDateTime(ServerCalendar::StartOfDay(call.today() - days));
    const DateTime today = ServerCalendar::GetCurrentDateTime(call.now());
    // The year is compared too, since an absence of exactly twelve months would otherwise look
    // like the same month. The list of signed days is replaced by an empty one; total_times is
    // left as it is.
    if (before.Year() != today.Year() || before.Month() != today.Month()) {
        sign.set_signin_daily_data(std::make_shared<std::vector<std::shared_ptr<SignInDailyData>>>());
        sign.set_state(0);
    }
    // SignIn measures each request against this day and counts make-ups from this zero, so both
    // are set before the push.
    sign.set_day_of_month(today.Day());
    sign.set_today_patch_times(0);
    PushSignIn(call, sign);

    SignInCatData& cat = *events.signInCat;
    // State 1 means that a claim is waiting. A claim left from an earlier day stays the only one,
    // so missed days do not add up, and after the seventh nothing opens any more. The push goes
    // out only when something changed.
    if (cat.got_days() < 7 && cat.state() != 1) {
        cat.set_state(1);
        PushLoginCat(call, cat);
    }

    SevenDaysData& seven = *events.sevenDays;
    // An end_time of 0 or less means no end. The days away all count, up to seven: 5 open days and
    // 4 passed give 7, not 9.
    if (seven.open_days() < 7 && (seven.end_time() <= 0 || call.now() < seven.end_time())) {
        seven.set_open_days(std::min(7, seven.open_days() + days));
        PushSevenDays(call, events);
    }
}

// Listener for the deeds counted by the event tasks. Adds `count` to every unfinished task of that
// kind and pushes just the tasks that moved; the third argument is not used.
void CountSevenDays(LocalServerCall& call, EventTaskKind kind, int, int count) {
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    // The end is exclusive, as in NewDay: a deed at end_time itself no longer counts.
    if (seven.end_time() > 0 && call.now() >= seven.end_time()) return;
    if (!seven.task_data()) seven.set_task_data(std::make_shared<std::vector<std::shared_ptr<SevenDaysTaskData>>>());
    // Collects copies for the push, apart from the state's own list.
    auto changed = std::make_shared<std::vector<std::shared_ptr<SevenDaysTaskData>>>();
    for (const auto& [id, row] : events.sevenTasks) {
        // Without the test of the target, a row of target 0 would be finished by its first deed,
        // since 0 of 0 is already enough.
        if (row.kind != static_cast<int>(kind) || row.target < 1) continue;
        auto task = ById(seven.task_data(), id);
        // A task gets its record with the first deed that counts for it, so the loaded list need
        // not name every task of the table.
        if (!task) {
            task = std::make_shared<SevenDaysTaskData>();
            task->set_id(id);
            task->set_state(0);
            task->set_need_value(row.target);
            task->set_finished_value(0);
            seven.task_data()->push_back(task);
        }
        // Progress stops once a task is finished: 1 waits for ClaimSevenDaysTask and 2 is claimed.
        // Counting on would send a claimed task back to 1.
        if (task->state() != 0) continue;
        // The target stored in the record goes before the table's: with need_value 5 and a table
        // value of 3 the task finishes at 5. The table's value serves only when the record has
        // none.
        const int target = task->need_value() > 0 ? task->need_value() : row.target;
        // Capped at the target, so 4 of 5 and a count of 3 show 5 and not 7.
        task->set_finished_value(std::min(target, task->finished_value() + count));
        if (task->finished_value() >= target) task->set_state(1);
        changed->push_back(std::make_shared<SevenDaysTaskData>(*task));
    }
    if (changed->empty()) return;
    PUpdateSevenDaysTaskData::request push;
    push.set_data(changed);
    call.Push<PUpdateSevenDaysTaskData>(push);
}

// Listener for delivered purchases: the price of the RechargeTable row is added to the score. A
// purchase without a row or with no price changes nothing and pushes nothing.
void CountTopUp(LocalServerCall& call, int rechargeId) {
    EventsState& events = call.state().Get<EventsState>();
    const auto price = events.prices.find(rechargeId);
    if (price == events.prices.end() || price->second <= 0 || !events.recharge) return;
    ActivityTotalRechargeData& record = *events.recharge;
    record.set_score(record.score() + price->second);
    if (!record.recharge_data()) record.set_recharge_data(std::make_shared<std::vector<std::shared_ptr<ActivityRechargeData>>>());
    // One purchase can open several tiers: with tiers at 30, 100 and 200, a score going from 20 to
    // 120 opens the first two. Tiers without a record get one in state 0 first, so the screen also
    // receives those not yet reached.
    for (const auto& [tier, score] : events.tierScores) {
        auto state = ById(record.recharge_data(), tier);
        if (!state) {
            state = std::make_shared<ActivityRechargeData>();
            state->set_id(tier);
            state->set_state(0);
            record.recharge_data()->push_back(state);
        }
        // Only state 0 moves to 1. A claimed tier (2) keeps its state, though the score stays
        // above its mark.
        if (state->state() == 0 && record.score() >= score) state->set_state(1);
    }
    // A negative extra_cond means that there is no extra reward. Its state goes the way of a
    // tier's: 0, then 1 when reached, then 2 when claimed.
    if (record.extra_cond() >= 0 && record.extra_reward_state() == 0 && record.score() >= record.extra_cond())
        record.set_extra_reward_state(1);
    PushRecharge(call, events);
}

PGetActivities::response GetActivities(const PGetActivities::request&, LocalServerCall& call) {
    PGetActivities::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateActivityData>(call, rsp, call.state().Get<EventsState>().activities);
    return rsp;
}

// The answer holds the state's own record, while the pushes carry a copy.
PGetSevenDaysData::response GetSevenDays(const PGetSevenDaysData::request&, LocalServerCall& call) {
    PGetSevenDaysData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<EventsState>().sevenDays);
    return rsp;
}

PGetSignInData::response GetSignIn(const PGetSignInData::request&, LocalServerCall& call) {
    PGetSignInData::response rsp;
    rsp.set_result(0);
    auto& signIn = call.state().Get<EventsState>().signIn;
    // SignIn compares with this stored day and not with the clock, so the value from the file or
    // from an earlier day is replaced before the screen shows it.
    signIn->set_day_of_month(ServerCalendar::GetCurrentDateTime(call.now()).Day());  // today's cell
    rsp.set_data(signIn);
    return rsp;
}

PGetActivityTotalRechargeData::response GetTopUp(const PGetActivityTotalRechargeData::request&, LocalServerCall& call) {
    PGetActivityTotalRechargeData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<EventsState>().recharge);
    return rsp;
}

PGetActivityHideAndSeekData::response GetHideAndSeek(const PGetActivityHideAndSeekData::request&, LocalServerCall& call) {
    PGetActivityHideAndSeekData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<EventsState>().hideAndSeek);
    return rsp;
}

PGetSignInCatData::response GetLoginCat(const PGetSignInCatData::request&, LocalServerCall& call) {
    PGetSignInCatData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<EventsState>().signInCat);
    return rsp;
}

// Signs in for today, or with patch_signin 1 makes up an earlier day for diamonds. All checks and
// the charge come before the first change to the day's record, so a refusal leaves the day
// unsigned.
PGetSignInDailyReward::response SignIn(const PGetSignInDailyReward::request& req, LocalServerCall& call) {
    PGetSignInDailyReward::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SignInData& sign = *events.signIn;
    if (!sign.signin_daily_data()) sign.set_signin_daily_data(std::make_shared<std::vector<std::shared_ptr<SignInDailyData>>>());
    // Null for a day not signed yet: its record is added further down, once the request is
    // accepted.
    auto day = ById(sign.signin_daily_data(), req.id());
    if (day && day->state() == 1) {
        call.Fail(kAlreadySigned, "已签到");
        return rsp;
    }
    // operator[] gives an event without rows an empty list; no row is then found and the request
    // is refused below as not claimable.
    const auto& days = events.signInDays[sign.activity_id()];
    const auto row = std::find_if(days.begin(), days.end(), [&req](const auto& d) { return d.first == req.id(); });
    // The place in the sorted rows, counted from 1: of the ids 301, 302 and 303, the last is day
    // 3. 0 stands for an id that is not in the list.
    const int dayOfMonth = row == days.end() ? 0 : static_cast<int>(row - days.begin()) + 1;
    const bool makeUp = req.patch_signin() == 1;
    // On the 5th, a make-up may name days 1 to 4 and a plain sign-in only day 5. An id without a
    // row fails in both cases.
    if (dayOfMonth == 0 || (makeUp ? dayOfMonth >= sign.day_of_month() : dayOfMonth != sign.day_of_month())) {
        call.Fail(kNotClaimable, "该日不可签到");
        return rsp;
    }
    if (makeUp) {
        const bool card = HasMonthlyCard(call.state());
        // The limit comes from the rows whose card flag matches the player's, the price from the
        // first row of the next make-up's number, whatever its flag. With rows 1 and 2 without
        // card and 3 with card, a card holder may make up three days and pays the first two at the
        // prices of the rows without card.
        int most = 0;
        const MakeUpPrice* price = nullptr;
        for (const MakeUpPrice& p : events.makeUpPrices) {
            if (p.monthlyCard == card) most = std::max(most, p.times);
            if (!price && p.times == sign.today_patch_times() + 1) price = &p;
        }
        // Both are needed: the limit may be reached while a row for the next number exists, and a
        // number within the limit may have no row to give a price.
        if (sign.today_patch_times() >= most || !price) {
            call.Fail(kNoMakeUpLeft, "今日补签次数已用完");
            return rsp;
        }
        // The charge goes before the count and the day's mark, so that a player who cannot pay
        // keeps the make-up and the day stays open.
        if (!ChargeBalance(call, BalanceKind::Diamond, price->price)) return rsp;
        sign.set_today_patch_times(sign.today_patch_times() + 1);
    }
    if (!day) {
        day = std::make_shared<SignInDailyData>();
        day->set_id(req.id());
        sign.signin_daily_data()->push_back(day);
    }
    day->set_state(1);
    sign.set_total_times(sign.total_times() + 1);
    rsp.set_result(0);
    // `row` is a real row here, since dayOfMonth 0 was refused above.
    rsp.set_items(PayReward(call, events, row->second));
    rsp.set_ext_items(NewItemList());
    PushSignIn(call, sign);
    return rsp;
}

// Pays a finished task once and adds to the score that SpinSevenDays spends.
PGetSevenDaysTaskReward::response ClaimSevenDaysTask(const PGetSevenDaysTaskReward::request& req, LocalServerCall& call) {
    PGetSevenDaysTaskReward::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    const auto task = ById(seven.task_data(), req.id());
    if (!task || task->state() != 1) {
        call.Fail(kNotClaimable, "任务奖励不可领取");
        return rsp;
    }
    // Moved on before the payment, so the same request sent again meets state 2 and is refused.
    task->set_state(2);
    // Each task gives the same 50 points, whatever its row says about its reward.
    seven.set_score(seven.score() + 50);
    rsp.set_result(0);
    // A task in the record that the table does not have pays no items, yet it still counts as
    // claimed and gives its points.
    const auto row = events.sevenTasks.find(task->id());
    rsp.set_items(PayReward(call, events, row == events.sevenTasks.end() ? 0 : row->second.reward));
    rsp.set_score(seven.score());
    // Two pushes: the task with its new state, then the whole record, which carries the new score.
    PUpdateSevenDaysTaskData::request taskPush;
    taskPush.set_data(One(task));
    call.Push<PUpdateSevenDaysTaskData>(taskPush);
    PushSevenDays(call, events);
    return rsp;
}

// Spends lottery_cost points on one slot not won before. No random number is drawn, so the same
// state gives the same slot.
PGetSevenDaysLottery::response SpinSevenDays(const PGetSevenDaysLottery::request&, LocalServerCall& call) {
    PGetSevenDaysLottery::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    if (seven.score() < seven.lottery_cost()) {
        call.Fail(kNotEnough, "积分不足");
        return rsp;
    }
    // Indices into lottery_data of the slots still to be won. Null entries are left out, so every
    // index kept here can be dereferenced below.
    std::vector<int> open;
    if (seven.lottery_data())
        for (int k = 0; k < static_cast<int>(seven.lottery_data()->size()); ++k)
            if (const auto& slot = (*seven.lottery_data())[static_cast<std::size_t>(k)]; slot && slot->state() != 1) open.push_back(k);
    if (open.empty()) {
        call.Fail(kNotClaimable, "奖池已空");
        return rsp;
    }
    // The third open slot while at least three are open, else the first. With eight slots the
    // indices come out as 2, 3, 4, 5, 6, 7, 0, 1, so each slot is won once.
    const int won = open.size() >= 3 ? open[2] : open.front();
    // Refers to the entry in the state's list, so setting its state here is what takes the slot
    // out of the next spin.
    const auto& slot = (*seven.lottery_data())[static_cast<std::size_t>(won)];
    slot->set_state(1);
    seven.set_score(seven.score() - seven.lottery_cost());
    rsp.set_result(0);
    rsp.set_items(PayReward(call, events, slot->reward_id()));
    // The answer counts slots from 1, the list from 0.
    rsp.set_slot(won + 1);
    rsp.set_lottery_data(seven.lottery_data());
    rsp.set_score(seven.score());
    PushSevenDays(call, events);
    return rsp;
}

// Pays one reward of the player's choice, once: state_1in4 must be 1 and is 2 afterwards.
PGetSevenDays1In4::response ClaimSevenDaysBox(const PGetSevenDays1In4::request& req, LocalServerCall& call) {
    PGetSevenDays1In4::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    // The lower bound matters for the index as well: slot 0 would become -1 when the choice is
    // picked below.
    if (seven.state_1in4() != 1 || req.slot() < 1 || req.slot() > 4) {
        call.Fail(kNotClaimable, "大奖不可领取");
        return rsp;
    }
    // The chosen one of the four rewards of the box the screen offers.
    const auto choices = TableRewardItems(events.rewardRows, RewardOf(events.boxRewards, seven.item_id_1in4()));
    // The box may list fewer than four rewards. The test stands before the state changes, so a
    // slot beyond the list does not use up the claim.
    if (static_cast<int>(choices->size()) < req.slot()) {
        call.Fail(kNotClaimable, "大奖不可领取");
        return rsp;
    }
    seven.set_state_1in4(2);
    rsp.set_result(0);
    // A list of just the chosen item: slot 3 pays the entry at index 2, and the others are not
    // paid.
    rsp.set_items(PayItems(call, NewItemList({(*choices)[static_cast<std::size_t>(req.slot() - 1)]})));
    PushSevenDays(call, events);
    return rsp;
}

PGetSignInCatReward::response ClaimLoginCat(const PGetSignInCatReward::request&, LocalServerCall& call) {
    PGetSignInCatReward::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SignInCatData& cat = *events.signInCat;
    if (cat.state() != 1 || cat.got_days() >= 7) {
        call.Fail(kNotClaimable, "今日已领取");
        return rsp;
    }
    // Counted up before the reward is looked up, because the rows are keyed by the day being
    // claimed: with 2 days claimed, this claim pays the row of day 3.
    cat.set_got_days(cat.got_days() + 1);
    // Closed until NewDay or OpenLoginCatDay sets it to 1 again.
    cat.set_state(0);
    rsp.set_result(0);
    const auto days = events.catRewards.find(cat.activity_id());
    rsp.set_items(PayReward(call, events, days == events.catRewards.end() ? 0 : RewardOf(days->second, cat.got_days())));
    PushLoginCat(call, cat);
    return rsp;
}

PActiveSevenDays::response OpenSevenDays(const PActiveSevenDays::request&, LocalServerCall& call) {
    PActiveSevenDays::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    // Only an event that has run out gets a new end, seven days after the start of today. A
    // running one keeps its end, and one without an end (0 or less) stays so.
    if (seven.end_time() > 0 && seven.end_time() <= call.now())
        seven.set_end_time(static_cast<std::int32_t>(ServerCalendar::StartOfDay(call.today() + 7)));
    // At least the first day is open; an event already at day 3 stays there.
    seven.set_open_days(std::max(1, seven.open_days()));
    PushSevenDays(call, events);
    rsp.set_result(0);
    return rsp;
}

// Opens a single day at once, up to the seventh. Unlike NewDay it does not look at the end time.
PAddSevenDaysOpenDays::response OpenOneMoreDay(const PAddSevenDaysOpenDays::request&, LocalServerCall& call) {
    PAddSevenDaysOpenDays::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    SevenDaysData& seven = *events.sevenDays;
    if (seven.open_days() >= 7) {
        call.Fail(kNotClaimable, "七日已全部开启");
        return rsp;
    }
    seven.set_open_days(seven.open_days() + 1);
    PushSevenDays(call, events);
    rsp.set_result(0);
    return rsp;
}

// Makes the next claim available without waiting for NewDay. Claims do not pile up: calling it
// twice before a claim still leaves one.
PTestAddSignInCatDay::response OpenLoginCatDay(const PTestAddSignInCatDay::request&, LocalServerCall& call) {
    PTestAddSignInCatDay::response rsp;
    SignInCatData& cat = *call.state().Get<EventsState>().signInCat;
    if (cat.got_days() >= 7) {
        call.Fail(kNotClaimable, "七日已全部领取");
        return rsp;
    }
    cat.set_state(1);
    PushLoginCat(call, cat);
    rsp.set_result(0);
    return rsp;
}

// Pays a tier that CountTopUp has opened. The score is not spent, so claiming one tier does not
// put another out of reach.
PGetActivityTotalRechargeReward::response ClaimTopUpTier(const PGetActivityTotalRechargeReward::request& req, LocalServerCall& call) {
    PGetActivityTotalRechargeReward::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    const auto tier = ById(events.recharge->recharge_data(), req.id());
    if (!tier || tier->state() != 1) {
        call.Fail(kNotClaimable, "档位奖励不可领取");
        return rsp;
    }
    tier->set_state(2);
    rsp.set_result(0);
    // A tier without a row in the table pays nothing but is still marked as claimed.
    const auto shown = events.tierRewards.find(req.id());
    rsp.set_items(PayItems(call, shown == events.tierRewards.end() ? nullptr : shown->second));
    PushRecharge(call, events);
    return rsp;
}

PGetActivityTotalRechargExtraReward::response ClaimTopUpExtra(const PGetActivityTotalRechargExtraReward::request&,
                                                              LocalServerCall& call) {
    PGetActivityTotalRechargExtraReward::response rsp;
    EventsState& events = call.state().Get<EventsState>();
    if (events.recharge->extra_reward_state() != 1) {
        call.Fail(kNotClaimable, "额外奖励不可领取");
        return rsp;
    }
    // Marked before the payment; CountTopUp reopens only from state 0, so the extra reward is paid
    // once.
    events.recharge->set_extra_reward_state(2);
    rsp.set_result(0);
    rsp.set_items(PayItems(call, TableRewardItems(events.rewardRows, events.recharge->extra_reward())));
    PushRecharge(call, events);
    return rsp;
}

PGetActivityHideAndSeekReward::response ClaimFoundPicture(const PGetActivityHideAndSeekReward::request& req, LocalServerCall& call) {
    PGetActivityHideAndSeekReward::response rsp;
    auto& seek = call.state().Get<EventsState>().hideAndSeek;
    // A plain pointer into the record, which keeps owning the list. It is null when the event is
    // missing or not in state 1, so those cases and an id not in the list share one refusal.
    auto* list = seek && seek->state() == 1 ? seek->pos_list().get() : nullptr;
    if (!list || std::find(list->begin(), list->end(), req.id()) == list->end()) {
        call.Fail(kNotHidden, "该物品已被找到");
        return rsp;
    }
    // The missing id is the only trace of the find, and it is what makes a second claim of the
    // same picture fail.
    list->erase(std::find(list->begin(), list->end(), req.id()));
    // The last find ends the event, and the state test above refuses whatever comes after.
    if (list->empty()) seek->set_state(-1);
    rsp.set_result(0);
    rsp.set_items(Pay(call, call.state().Get<EventsState>(), "found"));
    // Copied after the removal, so the screen gets the places that are left and the final state.
    rsp.set_data(std::make_shared<ActivityHideAndSeekData>(*seek));
    return rsp;
}

// Accepts the survey's answers once and pays its reward. Only the survey's id is accepted, and
// empty answers are refused before anything is marked.
PFinishActivity::response FinishSurvey(const PFinishActivity::request& req, LocalServerCall& call) {
    PFinishActivity::response rsp;
    auto& events = call.state().Get<EventsState>();
    if (req.id() != kSurvey || req.data().empty()) {
        call.Fail(kNotFinishable, "活动无法完成");
        return rsp;
    }
    if (events.surveyDone) {
        call.Fail(kAlreadyFinished, "已参加过调研");
        return rsp;
    }
    // The flag and the answers are among the kept fields, so the refusal above does not depend on
    // the event list.
    events.surveyDone = true;
    events.surveyAnswers = req.data();
    rsp.set_result(0);
    rsp.set_items(PayItems(call, events.surveyReward));
    // Done: the survey leaves the event list.
    SetEventState(call, kSurvey, 2);
    return rsp;
}

PEnterInvitationActivate::response GetInvitation(const PEnterInvitationActivate::request&, LocalServerCall& call) {
    PEnterInvitationActivate::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<EventsState>().invitation);
    return rsp;
}

// Serves two requests: with other_share 1 the report of a share, otherwise the entering of a
// friend's code. Neither gives a key itself; both only move a task to state 2, and
// ClaimInvitationKey hands out the key.
PEnterInvitationCode::response EnterInvitationCode(const PEnterInvitationCode::request& req, LocalServerCall& call) {
    PEnterInvitationCode::response rsp;
    auto& data = call.state().Get<EventsState>().invitation;
    if (!data) {
        call.Fail(kNotFinishable, "活动未开启");
        return rsp;
    }
    if (req.other_share() == 1) {
        // The first reported share does the share task: its silver key waits to be taken.
        if (auto task = TaskOf(*data, kFirstShareTask); task && task->state() == 1) task->set_state(2);
        // Every report is counted, also those after the share task is done.
        data->set_other_share(data->other_share() + 1);
    } else {
        auto first = TaskOf(*data, kFirstInvitationTask);
        // The code is checked before the task, so a wrong code is answered as invalid even when a
        // code was entered earlier. The player's own code is refused too.
        if (req.code() != kSampleFriendCode || req.code() == data->my_code()) {
            call.Fail(kBadCode, "邀请码无效");
            return rsp;
        }
        // State 1 is the only one that takes a code. A record without this task gets the same
        // answer as a code already used.
        if (!first || first->state() != 1) {
            call.Fail(kCodeUsed, "已填写过邀请码");
            return rsp;
        }
        first->set_state(2);
    }
    PushInvitation(call, data);
    rsp.set_result(0);
    return rsp;
}

// Hands out the key of a finished task: state 2 becomes 3, so each task gives one key.
PInvitationClickTask::response ClaimInvitationKey(const PInvitationClickTask::request& req, LocalServerCall& call) {
    PInvitationClickTask::response rsp;
    auto& data = call.state().Get<EventsState>().invitation;
    auto task = data ? TaskOf(*data, req.id()) : nullptr;
    if (!task || task->state() != 2) {
        call.Fail(kNotFinishable, "任务未完成");
        return rsp;
    }
    task->set_state(3);
    // Tasks 1001 and 1002 give a silver key, those from 1003 on a gold one. OpenPuzzlePiece splits
    // the pieces at the same id.
    if (req.id() <= kFirstInvitationTask + 1) data->set_silver_key(data->silver_key() + 1);
    else data->set_gold_key(data->gold_key() + 1);
    PushInvitation(call, data);
    rsp.set_result(0);
    return rsp;
}

// Opens a closed piece for a key, or the final one for having all the others. The piece's state
// changes only after these checks, so a refusal leaves it closed and spends no key.
PInvitationClickChr::response OpenPuzzlePiece(const PInvitationClickChr::request& req, LocalServerCall& call) {
    PInvitationClickChr::response rsp;
    auto& data = call.state().Get<EventsState>().invitation;
    auto piece = data ? PieceOf(*data, req.id()) : nullptr;
    if (!piece || piece->state() != 0) {
        call.Fail(kNotFinishable, "拼图无法开启");
        return rsp;
    }
    if (req.id() == kFinalPiece) {
        // Walks ids 1001 to 1006. A piece missing from the record counts as closed, so the final
        // piece then stays out of reach.
        for (int id = kFirstInvitationTask; id < kFinalPiece; ++id)
            if (auto other = PieceOf(*data, id); !other || other->state() == 0) {
                call.Fail(kNotFinishable, "请先开启其余拼图");
                return rsp;
            }
    } else if (req.id() <= kFirstInvitationTask + 1) {
        if (data->silver_key() < 1) {
            call.Fail(kNotEnough, "钥匙不足");
            return rsp;
        }
        data->set_silver_key(data->silver_key() - 1);
    } else {
        // Pieces 1003 to 1006 arrive here: the final one and the silver ones were handled above.
        if (data->gold_key() < 1) {
            call.Fail(kNotEnough, "钥匙不足");
            return rsp;
        }
        data->set_gold_key(data->gold_key() - 1);
    }
    piece->set_state(1);
    rsp.set_result(0);
    EventsState& events = call.state().Get<EventsState>();
    // The final piece is paid from claims.json, the others from their row of the
    // JigsawRewardTable; a piece without a row pays nothing.
    rsp.set_items(req.id() == kFinalPiece ? Pay(call, events, "lastPiece") : PayReward(call, events, RewardOf(events.pieceRewards, req.id())));
    PushInvitation(call, data);
    return rsp;
}

}  // namespace Norvane::EventsRules

namespace Norvane {

// Changes the one event's entry in the list that GetActivities answers with, so the next full list
// and this push agree.
void SetEventState(LocalServerCall& call, int eventId, int state) {
    EventsRules::EventsState& events = call.state().Get<EventsRules::EventsState>();
    if (!events.activities) events.activities = std::make_shared<std::vector<std::shared_ptr<SprotoType::ActivityData>>>();
    std::shared_ptr<SprotoType::ActivityData> event;
    for (const auto& entry : *events.activities)
        if (entry && entry->id() == eventId) {
            event = entry;
            break;
        }
    // An event already in that state causes no push, so callers may ask for the same state again.
    if (event && event->state() == state) return;
    if (!event) {
        event = std::make_shared<SprotoType::ActivityData>();
        event->set_id(eventId);
        event->set_start_time(-1);
        event->set_end_time(-1);
        // The list shares the new record, so the state set below reaches it there as well.
        events.activities->push_back(event);
    }
    event->set_state(state);
    SprotoType::PUpdateActivityData::request push;
    // The push holds only the event that changed, as a copy in a list of one.
    push.set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::ActivityData>>>(1, std::make_shared<SprotoType::ActivityData>(*event)));
    call.Push<SprotoType::PUpdateActivityData>(push);
}

}  // namespace Norvane

// Loads the events' records, then the client's tables, then registers what works on them. The
// daily step and most handlers dereference the loaded records without testing them.
NORVANE_SERVER_MODULE(Events, setup) {
    using namespace Norvane::EventsRules;
    using namespace SprotoType;

    EventsState& events = setup.state().Get<EventsState>();
    events.activities = setup.LoadList<ActivityData>("Events/activities.json");
    events.sevenDays = setup.LoadRecord<SevenDaysData>("Events/sevendays.json");
    events.signIn = setup.LoadRecord<SignInData>("Events/signin.json");
    events.recharge = setup.LoadRecord<ActivityTotalRechargeData>("Events/recharge.json");
    events.hideAndSeek = setup.LoadRecord<ActivityHideAndSeekData>("Events/hideandseek.json");
    events.signInCat = setup.LoadRecord<SignInCatData>("Events/signincat.json");
    std::string why;
    // ReadClaims gives only the reason, so the file's name is added here.
    if (!ReadClaims(setup.LoadText("Events/claims.json"), events.claims, why)) setup.Fail("Events/claims.json: " + why);
    events.invitation = setup.LoadRecord<EnterInvitationActivateData>("Events/invitation.json");
    // Must come before the two calls below: both resolve rewards through these rows, and with none
    // loaded the tiers and the survey would have nothing to pay.
    events.rewardRows = Norvane::LoadClientTable<Norvane::Reward>(setup);
    ReadTierRewards(setup, events);
    ReadShownRewards(setup, events);
    // Keeps what the player's actions change. Rewards, prices and targets are left out, as each
    // start reads them again from the tables and claims.json.
    setup.Keep<EventsState>([](Norvane::KeptFields& kept, EventsState& s) {
        kept("activities", s.activities)("seven_days", s.sevenDays)("sign_in", s.signIn)("recharge", s.recharge);
        kept("hide_and_seek", s.hideAndSeek)("sign_in_cat", s.signInCat)("invitation", s.invitation);
        kept("survey_done", s.surveyDone)("survey_answers", s.surveyAnswers);
    });
    // The seven days' tasks count the deeds their rows name; every delivered purchase counts for
    // the cumulative top-up.
    setup.state().Get<Norvane::EventTaskCounters>().counted.Listen(&CountSevenDays);
    setup.state().Get<Norvane::PurchaseDeliveries>().every.Listen(&CountTopUp);

    setup.Handle<PGetActivities>(&GetActivities);
    setup.Handle<PGetSevenDaysData>(&GetSevenDays);
    setup.Handle<PGetSignInData>(&GetSignIn);
    setup.EveryDay(&NewDay);
    setup.Handle<PGetActivityTotalRechargeData>(&GetTopUp);
    setup.Handle<PGetActivityHideAndSeekData>(&GetHideAndSeek);
    setup.Handle<PGetSignInCatData>(&GetLoginCat);
    setup.Handle<PGetSignInDailyReward>(&SignIn);
    setup.Handle<PGetSevenDaysTaskReward>(&ClaimSevenDaysTask);
    setup.Handle<PGetSevenDaysLottery>(&SpinSevenDays);
    setup.Handle<PGetSevenDays1In4>(&ClaimSevenDaysBox);
    setup.Handle<PGetSignInCatReward>(&ClaimLoginCat);
    setup.Handle<PActiveSevenDays>(&OpenSevenDays);
    setup.Handle<PAddSevenDaysOpenDays>(&OpenOneMoreDay);
    setup.Handle<PTestAddSignInCatDay>(&OpenLoginCatDay);
    setup.Handle<PGetActivityTotalRechargeReward>(&ClaimTopUpTier);
    setup.Handle<PGetActivityTotalRechargExtraReward>(&ClaimTopUpExtra);
    setup.Handle<PGetActivityHideAndSeekReward>(&ClaimFoundPicture);
    setup.Handle<PFinishActivity>(&FinishSurvey);
    setup.Handle<PEnterInvitationActivate>(&GetInvitation);
    setup.Handle<PEnterInvitationCode>(&EnterInvitationCode);
    setup.Handle<PInvitationClickTask>(&ClaimInvitationKey);
    setup.Handle<PInvitationClickChr>(&OpenPuzzlePiece);
}
