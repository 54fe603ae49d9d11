// The local server's side of the secrets event (SecretsRules.h): the rules, and the module that
// registers them with the event's sample data and its task rows of the client's tables.
//
// Data: Secrets/state.json (ActivitySecrets at the start), Secrets/rules.json ({"price",
// "endingSP", "shareId", "dayTasks": [{"id", "idx", "share"}]}).
#include "localserver/modules/SecretsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/EventTasks.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivitySecretsData.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Norvane::SecretsRules {
namespace {

using namespace SprotoType;

// The number of locations the event counts to: Explore refuses once this many secrets are
// collected, and Reveal sends the ending when this many are revealed.
constexpr int kLocations = 9;
// Error codes of this server (answered with their text).
constexpr int kNoExploration = 801;
constexpr int kTaskNotDone = 803;
constexpr int kNothingToCollect = 804;
constexpr int kCannotReveal = 805;
constexpr int kNoSuchTask = 806;
constexpr int kNoSuchShare = 807;

// The deeds the key tasks' rows name (their taskType).
constexpr std::pair<const char*, EventTaskKind> kDeeds[] = {
    {"date", EventTaskKind::Date}, {"article", EventTaskKind::ReadStory}, {"chat", EventTaskKind::Chat}};

// The first entry with this id, or null when the list is absent or has no such entry. The pointer
// shares the list's own entry, so a caller that sets a status through it changes the event's
// record itself.
template <class T>
std::shared_ptr<T> FindTask(const sproto::RecordList<T>& list, int64_t id) {
    if (!list) return nullptr;
    for (const auto& t : *list)
        if (t && t->id() == id) return t;
    return nullptr;
}

std::shared_ptr<SecretsTask> Location(const ActivitySecrets& d, int64_t id) { return FindTask(d.all_secrets_data(), id); }

// The count a task asks for. An id without a row in the client's table counts as 1, and ReadRules
// keeps the stored targets at 1 or more, so a task is not done at a count of 0.
int Target(const SecretsState& s, int64_t id) {
    const auto it = s.targets.find(static_cast<int>(id));
    return it == s.targets.end() ? 1 : it->second;
}

// Milestones under way follow their count.
void Advance(const SecretsState& s, const sproto::RecordList<SecretsEachTask>& milestones, int64_t count) {
    // `count` is the total so far, not an increase. A milestone that reaches its target leaves
    // status 0 and is passed over from then on, so its shown count stops there: with target 3 it
    // reads 3 and status 1 at the third secret, and still 3 at the fourth.
    if (!milestones) return;
    for (const auto& m : *milestones) {
        if (!m || m->status() != 0) continue;
        m->set_succ_num(count);
        if (count >= Target(s, m->id())) m->set_status(1);
    }
}

// Sends a copy of the record's own fields, so a field set on the record after this call does not
// alter what was pushed. Reveal depends on this for the ending.
void PushRecord(LocalServerCall& call, const SecretsState& s) {
    PUpdateActivitySecretsData::request push;
    push.set_data(std::make_shared<ActivitySecrets>(*s.data));
    call.Push<PUpdateActivitySecretsData>(push);
}

// A task without a reward row gives an empty list, not null, because Claim's callers take null to
// mean a refused claim.
ItemList RewardOf(const SecretsState& s, int64_t id) {
    const auto it = s.rewards.find(static_cast<int>(id));
    return it == s.rewards.end() ? NewItemList() : it->second;
}

// Pays a task's reward: keys into the event's count, the rest to the player.
ItemList PayReward(LocalServerCall& call, SecretsState& s, int64_t id) {
    // The whole list is returned, keys included, so the reply shows what the task gave although
    // the keys never pass through PayItems. With a reward of 2 keys and one other item, jm_count
    // rises by 2, only the other item is paid to the player, and the reply lists both.
    const ItemList all = RewardOf(s, id);
    auto paid = NewItemList();
    for (const auto& item : *all) {
        if (!item) continue;
        if (item->item_id() == kKeyItem) s.data->set_jm_count(s.data->jm_count() + item->count());
        else paid->push_back(std::make_shared<ItemData>(*item));
    }
    PayItems(call, paid);
    return all;
}

// Claims a task of `list` in status 1; the reward items, or none (refused) otherwise.
template <class T>
ItemList Claim(LocalServerCall& call, SecretsState& s, const sproto::RecordList<T>& list, int64_t id) {
    // Task statuses: 0 under way, 1 done and unclaimed, 2 claimed. The status moves to 2 before
    // the reward is paid, so a repeated claim is refused as not done. On null the call has already
    // been failed, and the caller only returns its reply.
    auto task = FindTask(list, id);
    if (!task) {
        call.Fail(kNoSuchTask, "没有这个任务");
        return nullptr;
    }
    if (task->status() != 1) {
        call.Fail(kTaskNotDone, "任务尚未完成");
        return nullptr;
    }
    task->set_status(2);
    return PayReward(call, s, id);
}

}  // namespace

// Reads the event's rules, then completes them from the client's task table. The record must
// already be in s.data, since its key tasks are checked at the end. On false, `why` holds the
// reason for the caller to report.
bool ReadRules(LocalServerSetup& setup, const std::string& text, SecretsState& s, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    s.price = doc.value("price", 30);
    s.endingSP = doc.value("endingSP", -1);
    s.shareId = doc.value("shareId", 0);
    const nlohmann::json dayTasks = doc.value("dayTasks", nlohmann::json::array());
    // The day tasks have to be listed before the table is walked, because the walk fills in their
    // login mark and target.
    const bool tasksRead = ReadEntriesById(dayTasks, "day task", why, [&](int id, const nlohmann::json& t) {
        s.dayTasks.push_back({id, t.value("idx", 0), 1, t.value("share", false)});
        return true;
    });
    if (!tasksRead) return false;
    // The client's task table: the kind of each clue, the count of every task, its reward and
    // the deed of a key task.
    const std::vector<Reward> rewardRows = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "ActivitySecretsTaskTable")) {
        const int id = row.value("id", 0);
        const std::string taskType = row.value("taskType", "");
        // A missing, zero or negative value becomes 1: a row with 0 asks for one act, a row with 5
        // for five.
        s.targets[id] = std::max(1, row.value("value", 1));
        s.rewards[id] = TableRewardItems(rewardRows, row.value("reward", 0));
        for (const auto& [name, kind] : kDeeds)
            if (taskType == name) s.deeds[id] = kind;
        for (DayTaskRule& rule : s.dayTasks)
            if (rule.id == id) {
                rule.login = taskType == "login";
                rule.target = s.targets[id];
            }
    }
    // CountKeyTasks passes over a task that has no deed, so no act of the player would ever move
    // it; the rules are refused here instead.
    if (s.data && s.data->all_long_jm_task())
        for (const auto& task : *s.data->all_long_jm_task())
            if (task && !s.deeds.count(static_cast<int>(task->id()))) {
                why = "the key task " + std::to_string(task->id()) +
                      " has no row of ActivitySecretsTaskTable whose taskType names a deed (date, article or chat)";
                return false;
            }
    return true;
}

// The allowances are set, not added to, so unused explorations do not pile up over the days. The
// location under way and its clue tasks are left alone: a clue begun yesterday can still be
// finished, and Explore stays closed until it is collected.
void NewDay(LocalServerCall& call, int) {
    auto& s = call.state().Get<SecretsState>();
    s.data->set_qt_day_num(s.dailyFree);
    s.data->set_qt_day_buy_num(s.dailyPaid);
    PushRecord(call, s);
}

// Listener for the deeds other modules report. It moves the key tasks under way whose deed is of
// this kind and pushes the record only if one of them moved.
void CountKeyTasks(LocalServerCall& call, EventTaskKind kind, int, int count) {
    auto& s = call.state().Get<SecretsState>();
    if (!s.data->all_long_jm_task()) return;
    bool moved = false;
    for (const auto& task : *s.data->all_long_jm_task()) {
        // A null entry is given the end iterator too, so the next line skips it before anything
        // reads the task.
        const auto deed = task ? s.deeds.find(static_cast<int>(task->id())) : s.deeds.end();
        if (deed == s.deeds.end() || deed->second != kind || task->status() != 0) continue;
        const int target = Target(s, task->id());
        // The count is capped at the target: at 4 of 5, a report of 3 gives 5, not 7, and the task
        // becomes done.
        task->set_succ_num(std::min<int64_t>(target, task->succ_num() + count));
        if (task->succ_num() >= target) task->set_status(1);
        moved = true;
    }
    if (moved) PushRecord(call, s);
}

PGetActivitySecretsData::response GetRecord(const PGetActivitySecretsData::request&, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    PGetActivitySecretsData::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<ActivitySecrets>(*s.data));
    return rsp;
}

// Opens the day's location, for free (status 0) or for diamonds (any other status). A location
// goes from 0 unexplored to 1 here, 2 once its clue tasks are claimed (ClaimClue), 3 collected
// (Collect) and 4 revealed (Reveal).
PGetSecretsSiteData::response Explore(const PGetSecretsSiteData::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    auto& d = *s.data;
    PGetSecretsSiteData::response rsp;
    std::shared_ptr<SecretsTask> next;
    // The unexplored location with the lowest id is taken, whatever the list's order: with 1
    // revealed and 3 and 2 untouched, it is 2.
    if (d.all_secrets_data())
        for (const auto& place : *d.all_secrets_data())
            if (place && place->status() == 0 && (!next || place->id() < next->id())) next = place;
    // One location at a time: qt_day_id stays set until Collect clears it.
    if (d.qt_day_id() > 0 || d.sj_secrets_num() >= kLocations || !next) {
        call.Fail(kNoExploration, "今天无法再探索");
        return rsp;
    }
    if (req.status() == 0) {
        if (d.qt_day_num() < 1) {
            call.Fail(kNoExploration, "今天的免费探索已用完");
            return rsp;
        }
        d.set_qt_day_num(d.qt_day_num() - 1);
    } else {
        if (d.qt_day_buy_num() < 1) {
            call.Fail(kNoExploration, "今天的探索次数已用完");
            return rsp;
        }
        // The charge is the last check, so nothing can refuse the exploration after the diamonds
        // are taken, and a failed charge leaves the counts and the location as they were.
        if (!ChargeBalance(call, BalanceKind::Diamond, s.price)) return rsp;
        d.set_qt_day_buy_num(d.qt_day_buy_num() - 1);
    }
    next->set_status(1);
    d.set_qt_day_id(next->id());
    d.set_firstSP(-1);  // the introduction has been seen once the player explores
    auto tasks = std::make_shared<std::vector<std::shared_ptr<AllDayTask>>>();
    for (const auto& rule : s.dayTasks) {
        auto t = std::make_shared<AllDayTask>();
        t->set_id(rule.id);
        t->set_idx(rule.idx);
        // A login task starts out done with its full count, as no later report would move it; its
        // reward still has to be claimed.
        t->set_status(rule.login ? 1 : 0);
        t->set_succ_num(rule.login ? rule.target : 0);
        tasks->push_back(t);
    }
    d.set_all_day_task(tasks);
    rsp.set_result(0);
    PushRecord(call, s);
    return rsp;
}

PGetDayTaskResult::response ClaimClue(const PGetDayTaskResult::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    auto& d = *s.data;
    PGetDayTaskResult::response rsp;
    ItemList items = Claim(call, s, d.all_day_task(), req.id());
    if (!items) return rsp;
    // An absent or empty task list does not count as finished; otherwise the location would become
    // collectable without a clue.
    bool both = d.all_day_task() && !d.all_day_task()->empty();
    if (d.all_day_task())
        for (const auto& t : *d.all_day_task())
            if (t && t->status() != 2) both = false;
    // Only a location at status 1 moves on, so its status can never be set back by a claim.
    if (auto today = Location(d, d.qt_day_id()); today && both && today->status() == 1) today->set_status(2);
    rsp.set_result(0);
    rsp.set_items(items);
    PushRecord(call, s);
    return rsp;
}

PCollectSecrets::response Collect(const PCollectSecrets::request&, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    auto& d = *s.data;
    PCollectSecrets::response rsp;
    auto today = Location(d, d.qt_day_id());
    if (!today || today->status() != 2) {
        call.Fail(kNothingToCollect, "还没有可以收集的秘闻");
        return rsp;
    }
    // Clearing qt_day_id lets Explore open the next location, even on the same day if an
    // exploration is left.
    today->set_status(3);
    d.set_sj_secrets_num(d.sj_secrets_num() + 1);
    d.set_qt_day_id(0);
    d.set_all_day_task(std::make_shared<std::vector<std::shared_ptr<AllDayTask>>>());
    // The milestones take the total just raised, so this follows the increase and precedes the
    // push that shows them.
    Advance(s, d.all_collect_task(), d.sj_secrets_num());
    rsp.set_result(0);
    PushRecord(call, s);
    return rsp;
}

PJMSecrets::response Reveal(const PJMSecrets::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    auto& d = *s.data;
    PJMSecrets::response rsp;
    auto place = Location(d, req.id());
    // A revealed location is at status 4 and fails this test, so a second request spends no
    // further key.
    if (!place || place->status() != 3 || d.jm_count() < 1) {
        call.Fail(kCannotReveal, "无法揭秘");
        return rsp;
    }
    place->set_status(4);
    d.set_jm_count(d.jm_count() - 1);
    d.set_jm_secrets_num(d.jm_secrets_num() + 1);
    Advance(s, d.all_jm_secrets_task(), d.jm_secrets_num());
    // The ninth reveal's record carries the ending, once.
    if (d.jm_secrets_num() >= kLocations) d.set_endingSP(s.endingSP);
    rsp.set_result(0);
    PushRecord(call, s);
    // The push holds its own copy with the ending; the kept record drops it, so a later fetch or
    // push does not bring the ending again.
    d.set_endingSP(-1);
    return rsp;
}

PGetCollectTaskReward::response ClaimCollectMilestone(const PGetCollectTaskReward::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    PGetCollectTaskReward::response rsp;
    ItemList items = Claim(call, s, s.data->all_collect_task(), req.id());
    if (!items) return rsp;
    rsp.set_result(0);
    rsp.set_items(items);
    PushRecord(call, s);
    return rsp;
}

PGetSecretsJMReward::response ClaimRevealMilestone(const PGetSecretsJMReward::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    PGetSecretsJMReward::response rsp;
    ItemList items = Claim(call, s, s.data->all_jm_secrets_task(), req.id());
    if (!items) return rsp;
    rsp.set_result(0);
    rsp.set_items(items);
    PushRecord(call, s);
    return rsp;
}

// A key task becomes claimable through CountKeyTasks or CompleteTask. Any keys in its reward are
// added to jm_count, which the push then shows and Reveal spends.
PGetLongJMTaskReward::response ClaimKeyTask(const PGetLongJMTaskReward::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    PGetLongJMTaskReward::response rsp;
    ItemList items = Claim(call, s, s.data->all_long_jm_task(), req.id());
    if (!items) return rsp;
    rsp.set_result(0);
    rsp.set_items(items);
    PushRecord(call, s);
    return rsp;
}

// Brings a task under way to done without its deeds; the reward is not paid here but by the usual
// claim. Today's clue tasks are looked at before the key tasks, and a task already done or claimed
// is refused.
PTestCompleteSecretsTask::response CompleteTask(const PTestCompleteSecretsTask::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    auto& d = *s.data;
    PTestCompleteSecretsTask::response rsp;
    if (auto day = FindTask(d.all_day_task(), req.id()); day && day->status() == 0) {
        for (const auto& rule : s.dayTasks)
            if (rule.id == day->id()) day->set_succ_num(rule.target);
        day->set_status(1);
    } else if (auto key = FindTask(d.all_long_jm_task(), req.id()); key && key->status() == 0) {
        key->set_succ_num(Target(s, key->id()));
        key->set_status(1);
    } else {
        call.Fail(kNoSuchTask, "没有进行中的任务");
        return rsp;
    }
    rsp.set_result(0);
    PushRecord(call, s);
    return rsp;
}

PShareOnce::response CountShare(const PShareOnce::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SecretsState>();
    PShareOnce::response rsp;
    if (req.share_id() != s.shareId) {
        call.Fail(kNoSuchShare, "没有这个分享");
        return rsp;
    }
    rsp.set_result(0);
    // The sharing clue task of today moves on by one share.
    bool changed = false;
    // The sharing mark is held by the rules, not by the record's tasks, so the tasks are found
    // through the rules. A share with no such task under way is still answered with success, but
    // nothing is pushed.
    for (const auto& rule : s.dayTasks) {
        auto task = rule.share ? FindTask(s.data->all_day_task(), rule.id) : nullptr;
        if (!task || task->status() != 0) continue;
        task->set_succ_num(task->succ_num() + 1);
        if (task->succ_num() >= rule.target) task->set_status(1);
        changed = true;
    }
    if (changed) PushRecord(call, s);
    return rsp;
}

}  // namespace Norvane::SecretsRules

NORVANE_SERVER_MODULE(Secrets, setup) {
    using namespace Norvane::SecretsRules;
    using namespace SprotoType;

    auto& secrets = setup.state().Get<SecretsState>();
    // The record is loaded first because both ReadRules and the daily allowances below read it.
    secrets.data = setup.LoadRecord<ActivitySecrets>("Secrets/state.json");
    std::string why;
    if (!ReadRules(setup, setup.LoadText("Secrets/rules.json"), secrets, why)) setup.Fail("Secrets/rules.json: " + why);
    // The explorations in the sample record are the daily allowance that NewDay restores, so they
    // are noted here, before play lowers them.
    secrets.dailyFree = secrets.data->qt_day_num();
    secrets.dailyPaid = secrets.data->qt_day_buy_num();
    // Only the record is kept; rules, targets, rewards and deeds are read anew at setup.
    setup.Keep<SecretsState>([](Norvane::KeptFields& kept, SecretsState& s) { kept("data", s.data); });
    setup.EveryDay(&NewDay);
    setup.state().Get<Norvane::EventTaskCounters>().counted.Listen(&CountKeyTasks);

    setup.Handle<PGetActivitySecretsData>(&GetRecord);
    setup.Handle<PGetSecretsSiteData>(&Explore);
    setup.Handle<PGetDayTaskResult>(&ClaimClue);
    setup.Handle<PCollectSecrets>(&Collect);
    setup.Handle<PJMSecrets>(&Reveal);
    setup.Handle<PGetCollectTaskReward>(&ClaimCollectMilestone);
    setup.Handle<PGetSecretsJMReward>(&ClaimRevealMilestone);
    setup.Handle<PGetLongJMTaskReward>(&ClaimKeyTask);
    setup.Handle<PTestCompleteSecretsTask>(&CompleteTask);
    setup.Handle<PShareOnce>(&CountShare);
}
