// The local server's side of the character birthdays (events 19001 to 22001): each event's task
// chain and the states of its tasks.
//
// A fetch answers the event's record. A dialogue task (type 1) counts as watched at the fetch
// after the one that first showed it open (this server does not follow dialogue reports). A
// claim takes a task that is done (status 1) or a hand-in task (type 2) whose items the player
// holds (they are taken: diamonds and gold from the profile, the rest from the bag), pays the
// task's items (the lover's when chr_cp is above 0), marks it received, opens the next task of
// the chain (a hand-in task open, the birthday reward ready) and pushes the record (20069).
//
// Data: Birthday/birthdays.json ([{"id": event, "record": BirthdayTaskData, "chain": [{"id",
// "type", "items": [ItemData...], "lover_items": [...], "cost": [{"item_id", "count"}]}]}]).
#include "localserver/ItemListJson.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrBirthdayEachData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PGetActivityBirthdayTaskData.h"
#include "protocol/SprotoType/PGetBirthdayTaskReward.h"
#include "protocol/SprotoType/PUpdateActivityBirthdayData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;
using Items = sproto::RecordList<ItemData>;

constexpr int kDialogue = 1;
constexpr int kHandIn = 2;
// Error codes of this server (answered with their text).
constexpr int kNoSuchEvent = 1201;
constexpr int kNoSuchTask = 1202;
constexpr int kNotDone = 1203;
constexpr int kTooFewItems = 1204;

struct Task {
    int id = 0;
    int type = 0;
    Items items, loverItems;
    std::vector<std::pair<int, int>> cost;  // item id, count
};

struct Birthday {
    std::shared_ptr<BirthdayTaskData> record;
    std::vector<Task> chain;
    std::set<int> shownOpen;  // dialogue tasks a fetch has shown open
};

struct BirthdayState {
    std::map<int, Birthday> events;
};

bool ReadBirthdays(const std::string& text, BirthdayState& state, std::string& why) {
    return ReadEntriesById(nlohmann::json::parse(text, nullptr, false), "event", why, [&](int id, const nlohmann::json& entry) {
        Birthday b;
        b.record = std::make_shared<BirthdayTaskData>();
        if (!RecordJson::Read(entry.value("record", nlohmann::json::object()).dump(), *b.record, &why)) return false;
        if (!b.record->task_data()) b.record->set_task_data(std::make_shared<std::vector<std::shared_ptr<ChrBirthdayEachTaskData>>>());
        for (const auto& t : entry.value("chain", nlohmann::json::array())) {
            Task task;
            task.id = t.value("id", 0);
            task.type = t.value("type", 0);
            if (!ReadItemList(t.value("items", nlohmann::json::array()), task.items, why)) return false;
            if (!ReadItemList(t.value("lover_items", nlohmann::json::array()), task.loverItems, why)) return false;
            for (const auto& c : t.value("cost", nlohmann::json::array())) task.cost.emplace_back(c.value("item_id", 0), c.value("count", 0));
            b.chain.push_back(std::move(task));
        }
        state.events[id] = std::move(b);
        return true;
    });
}

std::shared_ptr<ChrBirthdayEachTaskData> StateOf(Birthday& b, int taskId) {
    for (auto& t : *b.record->task_data())
        if (t && t->id() == taskId) return t;
    return nullptr;
}

void Open(Birthday& b, int taskId, int status) {
    if (StateOf(b, taskId)) return;
    auto t = std::make_shared<ChrBirthdayEachTaskData>();
    t->set_id(taskId);
    t->set_status(status);
    b.record->task_data()->push_back(t);
}

int Held(LocalServerState& state, int itemId) {
    if (itemId == 1) return state.player->diamond();
    if (itemId == 2) return state.player->gold();
    int n = 0;
    for (const auto& e : *state.items)
        if (e && e->item_id() == itemId) n += e->count();
    return n;
}

void Take(LocalServerCall& call, const std::vector<std::pair<int, int>>& cost) {
    auto ops = std::make_shared<std::vector<std::shared_ptr<ItemDataOp>>>();
    auto& items = call.state().items;
    for (const auto& [itemId, count] : cost) {
        if (itemId == 1 || itemId == 2) {
            ChargeBalance(call, itemId == 1 ? BalanceKind::Diamond : BalanceKind::Gold, count);
            continue;
        }
        int left = count;
        for (auto it = items->begin(); it != items->end() && left > 0;) {
            const auto entry = *it;
            if (!entry || entry->item_id() != itemId) {
                ++it;
                continue;
            }
            const int take = std::min(left, entry->count());
            left -= take;
            entry->set_count(entry->count() - take);
            auto op = std::make_shared<ItemDataOp>();
            op->set_op(entry->count() > 0 ? 0 : -1);
            op->set_data(CopyItemEntry(*entry));
            ops->push_back(op);
            if (entry->count() <= 0) it = items->erase(it);
            else ++it;
        }
    }
    if (ops->empty()) return;
    PUpdateItemData::request bag;
    bag.set_data(ops);
    call.Push<PUpdateItemData>(bag);
}

}  // namespace
}  // namespace Norvane

NORVANE_SERVER_MODULE(Birthday, setup) {
    using namespace Norvane;
    std::string why;
    if (!ReadBirthdays(setup.LoadText("Birthday/birthdays.json"), setup.state().Get<BirthdayState>(), why))
        setup.Fail("Birthday/birthdays.json: " + why);

    setup.Handle<PGetActivityBirthdayTaskData>([](const PGetActivityBirthdayTaskData::request& req, LocalServerCall& call) {
        PGetActivityBirthdayTaskData::response rsp;
        auto& events = call.state().Get<BirthdayState>().events;
        auto it = events.find(req.id());
        if (it == events.end()) {
            call.Fail(kNoSuchEvent, "活动未开启");
            return rsp;
        }
        Birthday& b = it->second;
        for (const Task& task : b.chain) {
            auto t = StateOf(b, task.id);
            if (task.type != kDialogue || !t || t->status() != 0) continue;
            if (b.shownOpen.count(task.id)) t->set_status(1);
            else b.shownOpen.insert(task.id);
        }
        rsp.set_result(0);
        rsp.set_data(std::make_shared<BirthdayTaskData>(*b.record));
        return rsp;
    });
    setup.Handle<PGetBirthdayTaskReward>([](const PGetBirthdayTaskReward::request& req, LocalServerCall& call) {
        PGetBirthdayTaskReward::response rsp;
        for (auto& [eventId, b] : call.state().Get<BirthdayState>().events) {
            for (std::size_t i = 0; i < b.chain.size(); ++i) {
                const Task& task = b.chain[i];
                if (task.id != req.id()) continue;
                auto t = StateOf(b, task.id);
                const bool handIn = task.type == kHandIn && t && (t->status() == 0 || t->status() == 1);
                if (!t || (!handIn && t->status() != 1)) {
                    call.Fail(kNotDone, "任务尚未完成");
                    return rsp;
                }
                if (handIn) {
                    for (const auto& [itemId, count] : task.cost)
                        if (Held(call.state(), itemId) < count) {
                            call.Fail(kTooFewItems, "道具不足");
                            return rsp;
                        }
                    Take(call, task.cost);
                }
                const bool lover = b.record->chr_data() && b.record->chr_data()->chr_cp() > 0;
                const Items& items = lover ? task.loverItems : task.items;
                t->set_status(2);
                if (i + 1 < b.chain.size()) Open(b, b.chain[i + 1].id, b.chain[i + 1].type == kHandIn ? 0 : 1);
                PayItems(call, items);
                rsp.set_result(0);
                rsp.set_items(items);
                PUpdateActivityBirthdayData::request push;
                push.set_data(std::make_shared<BirthdayTaskData>(*b.record));
                call.Push<PUpdateActivityBirthdayData>(push);
                return rsp;
            }
        }
        call.Fail(kNoSuchTask, "没有这个任务");
        return rsp;
    });
}
