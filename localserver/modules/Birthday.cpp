// The local server's side of the character birthdays (events 19001 to 22001): each event's task
// chain and the states of its tasks.
//
// A fetch answers the event's record. A dialogue task (type 1) is watched (status 1, the record
// pushed, 20069) when the client reports one of its dialogues finished. A claim takes a task that
// is done (status 1) or a hand-in task (type 2) whose items the player holds (they are taken),
// pays the task's items (the lover's while the player is the character's lover), marks it
// received, opens the next task of the chain (a hand-in task open, the birthday reward ready) and
// pushes the record. Whether the player is the lover (chr_cp 1) is the player's couple state of
// the record's character (chr) at each answer, never what the data file says.
//
// The chain of an event is its rows of the client's ActivityBirthdayTask table (activity), in
// table order, as the birthday screen shows them: a dialogue task's dialogues and a hand-in task's
// items (requestStats), what a task pays (the Reward rows normalReward, loverReward).
//
// Data: Birthday/birthdays.json ([{"id": event, "record": BirthdayTaskData}]).
//
// The rules are named in BirthdayRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/BirthdayRules.h"

#include "localserver/ClientTables.h"
#include "localserver/DialogueReports.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ChrBirthdayEachData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivityBirthdayData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/TableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvane::BirthdayRules {
namespace {

using namespace SprotoType;

bool ReadBirthdays(LocalServerSetup& setup, const std::string& text, BirthdayState& state, std::string& why) {
    const bool read = ReadEntriesById(nlohmann::json::parse(text, nullptr, false), "event", why, [&](int id, const nlohmann::json& entry) {
        auto record = std::make_shared<BirthdayTaskData>();
        if (!RecordJson::Read(entry.value("record", nlohmann::json::object()).dump(), *record, &why)) return false;
        if (!record->task_data()) record->set_task_data(std::make_shared<std::vector<std::shared_ptr<ChrBirthdayEachTaskData>>>());
        state.chains[id];
        state.records[id] = std::move(record);
        return true;
    });
    if (!read) return false;
    const std::vector<Reward> rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "ActivityBirthdayTaskTable")) {
        const auto chain = state.chains.find(row.value("activity", 0));
        if (chain == state.chains.end()) continue;
        Task task;
        task.id = row.value("id", 0);
        task.type = row.value("type", 0);
        const std::string asks = row.value("requestStats", std::string());
        if (task.type == kDialogue) task.dialogues = TableText::IdList(asks);
        if (task.type == kHandIn)
            for (const ItemStack& item : RewardModel::ParseItemList(asks)) task.cost.emplace_back(item.item_id, item.count);
        task.items = TableRewardItems(rewards, row.value("normalReward", 0));
        task.loverItems = TableRewardItems(rewards, row.value("loverReward", 0));
        chain->second.push_back(std::move(task));
    }
    return true;
}

std::shared_ptr<ChrBirthdayEachTaskData> StateOf(BirthdayTaskData& record, int taskId) {
    for (auto& t : *record.task_data())
        if (t && t->id() == taskId) return t;
    return nullptr;
}

void Open(BirthdayTaskData& record, int taskId, int status) {
    if (StateOf(record, taskId)) return;
    auto t = std::make_shared<ChrBirthdayEachTaskData>();
    t->set_id(taskId);
    t->set_status(status);
    record.task_data()->push_back(t);
}

// Whether the player is the record's character's lover now (cp_state 1 in the player record).
bool IsLover(LocalServerCall& call, const BirthdayTaskData& record) {
    const auto& list = call.state().player->characters();
    if (!record.chr_data() || !list) return false;
    for (const auto& c : *list)
        if (c && c->id() == record.chr_data()->chr()) return c->cp_state() == 1;
    return false;
}

// The record as the client is told it: chr_cp from the player's couple state.
std::shared_ptr<BirthdayTaskData> Answered(LocalServerCall& call, const BirthdayTaskData& record) {
    auto answered = std::make_shared<BirthdayTaskData>(record);
    auto chr = std::make_shared<ChrBirthdayEachData>(record.chr_data() ? *record.chr_data() : ChrBirthdayEachData());
    chr->set_chr_cp(IsLover(call, record) ? 1 : 0);
    answered->set_chr_data(chr);
    return answered;
}

void PushRecord(LocalServerCall& call, const BirthdayTaskData& record) {
    PUpdateActivityBirthdayData::request push;
    push.set_data(Answered(call, record));
    call.Push<PUpdateActivityBirthdayData>(push);
}

}  // namespace

void WatchDialogue(LocalServerCall& call, const PFinishSPDialogs::request& report) {
    auto& state = call.state().Get<BirthdayState>();
    for (auto& [eventId, chain] : state.chains) {
        auto& record = state.records[eventId];
        if (!record) continue;
        for (const Task& task : chain) {
            if (task.type != kDialogue ||
                std::find(task.dialogues.begin(), task.dialogues.end(), report.id()) == task.dialogues.end())
                continue;
            auto t = StateOf(*record, task.id);
            if (!t || t->status() != 0) continue;
            t->set_status(1);
            PushRecord(call, *record);
        }
    }
}

PGetActivityBirthdayTaskData::response GetEvent(const PGetActivityBirthdayTaskData::request& req, LocalServerCall& call) {
    PGetActivityBirthdayTaskData::response rsp;
    auto& records = call.state().Get<BirthdayState>().records;
    auto it = records.find(req.id());
    if (it == records.end() || !it->second) {
        call.Fail(kNoSuchEvent, "活动未开启");
        return rsp;
    }
    rsp.set_result(0);
    rsp.set_data(Answered(call, *it->second));
    return rsp;
}

PGetBirthdayTaskReward::response ClaimTask(const PGetBirthdayTaskReward::request& req, LocalServerCall& call) {
    PGetBirthdayTaskReward::response rsp;
    auto& state = call.state().Get<BirthdayState>();
    for (auto& [eventId, chain] : state.chains) {
        auto& record = state.records[eventId];
        if (!record) continue;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const Task& task = chain[i];
            if (task.id != req.id()) continue;
            auto t = StateOf(*record, task.id);
            const bool handIn = task.type == kHandIn && t && (t->status() == 0 || t->status() == 1);
            if (!t || (!handIn && t->status() != 1)) {
                call.Fail(kNotDone, "任务尚未完成");
                return rsp;
            }
            if (handIn) {
                for (const auto& [itemId, count] : task.cost)
                    if (!Holds(call, itemId, count)) return rsp;
                for (const auto& [itemId, count] : task.cost)
                    if (!TakeItems(call, itemId, count)) return rsp;
            }
            const bool lover = IsLover(call, *record);
            t->set_status(2);
            if (i + 1 < chain.size()) Open(*record, chain[i + 1].id, chain[i + 1].type == kHandIn ? 0 : 1);
            rsp.set_result(0);
            rsp.set_items(PayItems(call, lover ? task.loverItems : task.items));
            PushRecord(call, *record);
            return rsp;
        }
    }
    call.Fail(kNoSuchTask, "没有这个任务");
    return rsp;
}

}  // namespace Norvane::BirthdayRules

NORVANE_SERVER_MODULE(Birthday, setup) {
    using namespace SprotoType;
    using namespace Norvane::BirthdayRules;
    std::string why;
    if (!ReadBirthdays(setup, setup.LoadText("Birthday/birthdays.json"), setup.state().Get<BirthdayState>(), why))
        setup.Fail("Birthday/birthdays.json: " + why);
    setup.Keep<BirthdayState>([](Norvane::KeptFields& kept, BirthdayState& s) { kept("records", s.records); });
    setup.state().Get<Norvane::DialogueReports>().finished.Listen(&WatchDialogue);

    setup.Handle<PGetActivityBirthdayTaskData>(&GetEvent);
    setup.Handle<PGetBirthdayTaskReward>(&ClaimTask);
}
