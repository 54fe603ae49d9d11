// The local server's side of the secrets event (16001): the event record, today's exploration
// and its two clue tasks, the collection and the reveal of the nine locations, the key tasks, the
// milestones and the one-off share.
//
// Exploring (free while qt_day_num lasts, else for `price` diamonds while qt_day_buy_num lasts)
// needs no location for today and fewer than nine secrets; it picks the first location not yet
// explored (status 1) and gives today's clue tasks (idx 1 and 2). A claimed clue task pays its
// reward; both claimed make the location collectable (2). Collecting sets 3, counts the secret,
// and frees the day for the next exploration; revealing takes a key and sets 4, and the ninth
// reveal hands out the ending dialogue. Key tasks pay their keys into jm_count and their other
// items to the player; milestones follow the collected and revealed counts. Every change pushes
// the record (20064). The introduction (firstSP) is handed out until the first exploration.
// PTestCompleteSecretsTask completes a task under way; the share of `shareId` advances the
// sharing clue task, a share of any other id is refused. A clue whose row of the client's
// ActivitySecretsTask table is the login ("今日登录游戏") is done as the day's clues are given,
// the player being in the game.
//
// What a task asks and pays is its row of the client's ActivitySecretsTask table, which the
// event's screens show: the count it needs (value) and the Reward row it pays (reward).
//
// Data: Secrets/state.json (ActivitySecrets at the start), Secrets/rules.json ({"price",
// "endingSP", "shareId", "dayTasks": [{"id", "idx", "share"}]}).
#include "localserver/ClientTables.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCollectSecrets.h"
#include "protocol/SprotoType/PGetActivitySecretsData.h"
#include "protocol/SprotoType/PGetCollectTaskReward.h"
#include "protocol/SprotoType/PGetDayTaskResult.h"
#include "protocol/SprotoType/PGetLongJMTaskReward.h"
#include "protocol/SprotoType/PGetSecretsJMReward.h"
#include "protocol/SprotoType/PGetSecretsSiteData.h"
#include "protocol/SprotoType/PJMSecrets.h"
#include "protocol/SprotoType/PShareOnce.h"
#include "protocol/SprotoType/PTestCompleteSecretsTask.h"
#include "protocol/SprotoType/PUpdateActivitySecretsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;
using Items = sproto::RecordList<ItemData>;

constexpr int kKeyItem = 99742014;
constexpr int kLocations = 9;
// Error codes of this server (answered with their text).
constexpr int kNoExploration = 801;
constexpr int kTaskNotDone = 803;
constexpr int kNothingToCollect = 804;
constexpr int kCannotReveal = 805;
constexpr int kNoSuchTask = 806;
constexpr int kNoSuchShare = 807;

struct DayTaskRule {
    int id = 0;
    int idx = 0;
    int target = 1;
    bool share = false;
    bool login = false;  // "log in today": done as the day begins, the player being in the game
};

struct SecretsState {
    std::shared_ptr<ActivitySecrets> data;
    int price = 30;
    int endingSP = -1;
    int shareId = 0;
    std::vector<DayTaskRule> dayTasks;
    std::map<int, int> targets;
    std::map<int, Items> rewards;
};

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
    const bool tasksRead = ReadEntriesById(dayTasks, "day task", why, [&](int id, const nlohmann::json& t) {
        s.dayTasks.push_back({id, t.value("idx", 0), 1, t.value("share", false)});
        return true;
    });
    if (!tasksRead) return false;
    // The client's task table: the kind of each clue, the count of every task and its reward.
    const std::vector<Reward> rewardRows = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "ActivitySecretsTaskTable")) {
        const int id = row.value("id", 0);
        s.targets[id] = std::max(1, row.value("value", 1));
        s.rewards[id] = TableRewardItems(rewardRows, row.value("reward", 0));
        for (DayTaskRule& rule : s.dayTasks)
            if (rule.id == id) {
                rule.login = row.value("taskType", "") == "login";
                rule.target = s.targets[id];
            }
    }
    return true;
}

template <class T>
std::shared_ptr<T> FindTask(const sproto::RecordList<T>& list, int64_t id) {
    if (!list) return nullptr;
    for (const auto& t : *list)
        if (t && t->id() == id) return t;
    return nullptr;
}

std::shared_ptr<SecretsTask> Location(const ActivitySecrets& d, int64_t id) { return FindTask(d.all_secrets_data(), id); }

int Target(const SecretsState& s, int64_t id) {
    const auto it = s.targets.find(static_cast<int>(id));
    return it == s.targets.end() ? 1 : it->second;
}

// Milestones under way follow their count.
void Advance(const SecretsState& s, const sproto::RecordList<SecretsEachTask>& milestones, int64_t count) {
    if (!milestones) return;
    for (const auto& m : *milestones) {
        if (!m || m->status() != 0) continue;
        m->set_succ_num(count);
        if (count >= Target(s, m->id())) m->set_status(1);
    }
}

void PushRecord(LocalServerCall& call, const SecretsState& s) {
    PUpdateActivitySecretsData::request push;
    push.set_data(std::make_shared<ActivitySecrets>(*s.data));
    call.Push<PUpdateActivitySecretsData>(push);
}

Items Reward(const SecretsState& s, int64_t id) {
    const auto it = s.rewards.find(static_cast<int>(id));
    return it == s.rewards.end() ? std::make_shared<std::vector<std::shared_ptr<ItemData>>>() : it->second;
}

// Pays a task's reward: keys into the event's count, the rest to the player.
Items PayReward(LocalServerCall& call, SecretsState& s, int64_t id) {
    const Items all = Reward(s, id);
    auto paid = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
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
Items Claim(LocalServerCall& call, SecretsState& s, const sproto::RecordList<T>& list, int64_t id) {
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
}  // namespace Norvane

NORVANE_SERVER_MODULE(Secrets, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;
    using Norvane::SecretsState;

    auto& secrets = setup.state().Get<SecretsState>();
    secrets.data = setup.LoadRecord<ActivitySecrets>("Secrets/state.json");
    std::string why;
    if (!Norvane::ReadRules(setup, setup.LoadText("Secrets/rules.json"), secrets, why))
        setup.Fail("Secrets/rules.json: " + why);
    setup.Keep<SecretsState>([](Norvane::KeptFields& kept, SecretsState& s) { kept("data", s.data); });
    // Every day brings the sample's explorations again, free and paid (an exploration under way
    // stays as it is); the record is pushed.
    setup.EveryDay([free = secrets.data->qt_day_num(), paid = secrets.data->qt_day_buy_num()](LocalServerCall& call, int) {
        auto& s = call.state().Get<SecretsState>();
        s.data->set_qt_day_num(free);
        s.data->set_qt_day_buy_num(paid);
        Norvane::PushRecord(call, s);
    });

    setup.Handle<PGetActivitySecretsData>([](const PGetActivitySecretsData::request&, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        PGetActivitySecretsData::response rsp;
        rsp.set_result(0);
        rsp.set_data(std::make_shared<ActivitySecrets>(*s.data));
        return rsp;
    });
    setup.Handle<PGetSecretsSiteData>([](const PGetSecretsSiteData::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        auto& d = *s.data;
        PGetSecretsSiteData::response rsp;
        std::shared_ptr<SecretsTask> next;
        if (d.all_secrets_data())
            for (const auto& place : *d.all_secrets_data())
                if (place && place->status() == 0 && (!next || place->id() < next->id())) next = place;
        if (d.qt_day_id() > 0 || d.sj_secrets_num() >= Norvane::kLocations || !next) {
            call.Fail(Norvane::kNoExploration, "今天无法再探索");
            return rsp;
        }
        if (req.status() == 0) {
            if (d.qt_day_num() < 1) {
                call.Fail(Norvane::kNoExploration, "今天的免费探索已用完");
                return rsp;
            }
            d.set_qt_day_num(d.qt_day_num() - 1);
        } else {
            if (d.qt_day_buy_num() < 1) {
                call.Fail(Norvane::kNoExploration, "今天的探索次数已用完");
                return rsp;
            }
            if (!Norvane::ChargeBalance(call, Norvane::BalanceKind::Diamond, s.price)) return rsp;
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
            t->set_status(rule.login ? 1 : 0);
            t->set_succ_num(rule.login ? rule.target : 0);
            tasks->push_back(t);
        }
        d.set_all_day_task(tasks);
        rsp.set_result(0);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PGetDayTaskResult>([](const PGetDayTaskResult::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        auto& d = *s.data;
        PGetDayTaskResult::response rsp;
        Norvane::Items items = Norvane::Claim(call, s, d.all_day_task(), req.id());
        if (!items) return rsp;
        bool both = d.all_day_task() && !d.all_day_task()->empty();
        if (d.all_day_task())
            for (const auto& t : *d.all_day_task())
                if (t && t->status() != 2) both = false;
        if (auto today = Norvane::Location(d, d.qt_day_id()); today && both && today->status() == 1) today->set_status(2);
        rsp.set_result(0);
        rsp.set_items(items);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PCollectSecrets>([](const PCollectSecrets::request&, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        auto& d = *s.data;
        PCollectSecrets::response rsp;
        auto today = Norvane::Location(d, d.qt_day_id());
        if (!today || today->status() != 2) {
            call.Fail(Norvane::kNothingToCollect, "还没有可以收集的秘闻");
            return rsp;
        }
        today->set_status(3);
        d.set_sj_secrets_num(d.sj_secrets_num() + 1);
        d.set_qt_day_id(0);
        d.set_all_day_task(std::make_shared<std::vector<std::shared_ptr<AllDayTask>>>());
        Norvane::Advance(s, d.all_collect_task(), d.sj_secrets_num());
        rsp.set_result(0);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PJMSecrets>([](const PJMSecrets::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        auto& d = *s.data;
        PJMSecrets::response rsp;
        auto place = Norvane::Location(d, req.id());
        if (!place || place->status() != 3 || d.jm_count() < 1) {
            call.Fail(Norvane::kCannotReveal, "无法揭秘");
            return rsp;
        }
        place->set_status(4);
        d.set_jm_count(d.jm_count() - 1);
        d.set_jm_secrets_num(d.jm_secrets_num() + 1);
        Norvane::Advance(s, d.all_jm_secrets_task(), d.jm_secrets_num());
        // The ninth reveal's record carries the ending, once.
        if (d.jm_secrets_num() >= Norvane::kLocations) d.set_endingSP(s.endingSP);
        rsp.set_result(0);
        Norvane::PushRecord(call, s);
        d.set_endingSP(-1);
        return rsp;
    });
    setup.Handle<PGetCollectTaskReward>([](const PGetCollectTaskReward::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        PGetCollectTaskReward::response rsp;
        Norvane::Items items = Norvane::Claim(call, s, s.data->all_collect_task(), req.id());
        if (!items) return rsp;
        rsp.set_result(0);
        rsp.set_items(items);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PGetSecretsJMReward>([](const PGetSecretsJMReward::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        PGetSecretsJMReward::response rsp;
        Norvane::Items items = Norvane::Claim(call, s, s.data->all_jm_secrets_task(), req.id());
        if (!items) return rsp;
        rsp.set_result(0);
        rsp.set_items(items);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PGetLongJMTaskReward>([](const PGetLongJMTaskReward::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        PGetLongJMTaskReward::response rsp;
        Norvane::Items items = Norvane::Claim(call, s, s.data->all_long_jm_task(), req.id());
        if (!items) return rsp;
        rsp.set_result(0);
        rsp.set_items(items);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PTestCompleteSecretsTask>([](const PTestCompleteSecretsTask::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        auto& d = *s.data;
        PTestCompleteSecretsTask::response rsp;
        if (auto day = Norvane::FindTask(d.all_day_task(), req.id()); day && day->status() == 0) {
            for (const auto& rule : s.dayTasks)
                if (rule.id == day->id()) day->set_succ_num(rule.target);
            day->set_status(1);
        } else if (auto key = Norvane::FindTask(d.all_long_jm_task(), req.id()); key && key->status() == 0) {
            key->set_succ_num(Norvane::Target(s, key->id()));
            key->set_status(1);
        } else {
            call.Fail(Norvane::kNoSuchTask, "没有进行中的任务");
            return rsp;
        }
        rsp.set_result(0);
        Norvane::PushRecord(call, s);
        return rsp;
    });
    setup.Handle<PShareOnce>([](const PShareOnce::request& req, LocalServerCall& call) {
        auto& s = call.state().Get<SecretsState>();
        PShareOnce::response rsp;
        if (req.share_id() != s.shareId) {
            call.Fail(Norvane::kNoSuchShare, "没有这个分享");
            return rsp;
        }
        rsp.set_result(0);
        // The sharing clue task of today moves on by one share.
        bool changed = false;
        for (const auto& rule : s.dayTasks) {
            auto task = rule.share ? Norvane::FindTask(s.data->all_day_task(), rule.id) : nullptr;
            if (!task || task->status() != 0) continue;
            task->set_succ_num(task->succ_num() + 1);
            if (task->succ_num() >= rule.target) task->set_status(1);
            changed = true;
        }
        if (changed) Norvane::PushRecord(call, s);
        return rsp;
    });
}
