// The local server's side of the spring festival (SpringRules.h): the rules, and the module that
// registers them with the festival's sample data and its rows of the client's tables.
//
// Data: Spring/state.json (ActivityNewYearData), Spring/tasks.json and Spring/goods.json (the
// replies of the task and shop fetches), Spring/packs.json (the packs on sale, TopUpActivityData
// by Recharge row), Spring/rewards.json ({"card", "stage": [ItemData...], "fireworks_item": id}).
#include "localserver/modules/SpringRules.h"

#include "localserver/ClientTables.h"
#include "localserver/modules/EventGoods.h"
#include "localserver/Deeds.h"
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/PurchaseLimits.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTaskItemData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivityNewYearData.h"
#include "protocol/SprotoType/TopUpActivityData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace Norvane::SpringRules {
namespace {

using namespace SprotoType;

// Stage ids run from 1 to 7. ClaimStage takes the claim of id 7 as the end of the run and starts
// no stage after it.
constexpr int kStages = 7;
// Requests number the cards of a stage 1 to 9, while open_data holds them at 0 to 8, so each
// access subtracts one.
constexpr int kCards = 9;
// TurnCard places a beast wherever (idx - 1) % 3 is 0, which is cards 1, 4 and 7. That makes
// exactly three in a stage, so this number has to change together with that formula and kCards.
constexpr int kBeasts = 3;
constexpr int kCoins = 12;  // the price type of the festival's coins
// The festival tasks' groups (the rows' type).
constexpr int kCountingTask = 4;
constexpr int kBeastTask = 5;
// Error codes of this server (answered with their text).
constexpr int kNoSuchStage = 901;
// Codes from here on name a refused request. Every refusal is made before the handler changes what
// the player holds or has claimed.
constexpr int kCardTurned = 903;
constexpr int kNotWon = 904;
constexpr int kNoPurchases = 905;
constexpr int kNoSuchTask = 906;
constexpr int kNoSuchGoods = 907;
constexpr int kNoSuchPack = 908;

// One purchase or claim of the pack, counted against the limits its row sets.
void UsePack(const SpringState& s, TopUpActivityData& pack) {
    const auto limits = s.packLimits.find(pack.id());
    if (limits == s.packLimits.end()) return;
    // A limit of 0 means that side is unlimited, so its counter is left alone. The floor at 0
    // keeps a delivery that comes with no purchase left from driving the counter negative.
    if (limits->second.daily > 0) pack.set_left_times(std::max(0, pack.left_times() - 1));
    if (limits->second.total > 0) pack.set_total_left_times(std::max(0, pack.total_left_times() - 1));
}

// The pack of that Recharge row the festival sells, if any.
std::shared_ptr<TopUpActivityData> PackOf(const SpringState& s, int id) {
    if (s.packs)
        for (const auto& p : *s.packs)
            if (p && p->id() == id) return p;
    return nullptr;
}

// Pays the Reward row a map names for the key (nothing without one).
ItemList PayShown(LocalServerCall& call, const SpringState& s, const std::map<int, int>& shown, int key) {
    const auto row = shown.find(key);
    return PayItems(call, TableRewardItems(s.rewardRows, row == shown.end() ? 0 : row->second));
}

// The state is not const here because operator[] adds an empty list for a kind that was never
// read; such a kind hands PayItems an empty list.
ItemList Pay(LocalServerCall& call, SpringState& s, const char* kind) { return PayItems(call, s.rewards[kind]); }

std::shared_ptr<ActivityNewYearStageData> FindStage(SpringState& s, int id) {
    // The list is created here when the record has none. AddStage pushes into it without a check,
    // so FindStage must run first on every path that adds a stage.
    if (!s.data->stage_data()) s.data->set_stage_data(std::make_shared<std::vector<std::shared_ptr<ActivityNewYearStageData>>>());
    for (const auto& stage : *s.data->stage_data())
        if (stage && stage->id() == id) return stage;
    return nullptr;
}

std::shared_ptr<ActivityNewYearStageData> AddStage(SpringState& s, int id) {
    auto stage = std::make_shared<ActivityNewYearStageData>();
    stage->set_id(id);
    // A stage's state goes 0 (being played), 1 (won, reward waiting), 2 (reward claimed). TurnCard
    // works only on 0 and ClaimStage only on 1.
    stage->set_state(0);
    // In open_data 0 is a closed card, 1 an opened plain card and 2 an opened beast.
    stage->set_open_data(std::make_shared<std::vector<int32_t>>(kCards, 0));
    s.data->stage_data()->push_back(stage);
    return stage;
}

// Pushes the fields a change touched.
void PushFields(LocalServerCall& call, const std::shared_ptr<ActivityNewYearData>& changed) {
    PUpdateActivityNewYearData::request push;
    push.set_data(changed);
    call.Push<PUpdateActivityNewYearData>(push);
}

// Pushes the festival's tasks (the whole map, as the task fetch answers it).
void PushTasks(LocalServerCall& call, const SpringState& s) {
    // A fresh record carries just the fields set on it, so a push of the tasks does not repeat
    // stages, coins or fireworks.
    auto changed = std::make_shared<ActivityNewYearData>();
    changed->set_task_data(s.tasks->data());
    changed->set_type_task_ids(ListedTasks(s));
    PushFields(call, changed);
}

// The exchange tasks (main and side) show what the player holds of the items they ask for, and
// can be claimed while the player holds all of them; true when any record changed.
bool RefreshExchanges(LocalServerCall& call, SpringState& s) {
    bool changed = false;
    if (!s.tasks->data()) return false;
    for (auto& [id, task] : *s.tasks->data()) {
        // Only rows of type 3 or below are exchanges. Locked tasks (below 0) and claimed ones (2)
        // are left as they are, so a refresh can neither open a task nor make a claimed one
        // claimable again.
        const auto row = s.taskRows.find(static_cast<int>(id));
        if (!task || row == s.taskRows.end() || row->second.type > 3 || (task->state() != 0 && task->state() != 1) ||
            !task->req_data() || task->req_data()->empty())
            continue;
        bool all = true;
        for (const auto& req : *task->req_data()) {
            if (!req) continue;
            // got_num is 32 bits wide while the held count is compared as 64 bits, so the count is
            // cut first: 3000000000 held shows as 2000000000.
            const auto held = static_cast<int32_t>(std::min<std::int64_t>(HeldCount(call, req->id()), 2000000000));
            if (req->got_num() != held) {
                req->set_got_num(held);
                changed = true;
            }
            // One item short is enough to keep the task from being claimed. With 5 of 5 held of
            // the first item and 2 of 3 of the second, all ends false.
            all = all && held >= req->num();
        }
        // This works in both directions: a claimable task falls back to 0 when the items it needs
        // were spent elsewhere.
        if (task->state() != (all ? 1 : 0)) {
            task->set_state(all ? 1 : 0);
            changed = true;
        }
    }
    return changed;
}

// A new day opens the next locked task of each group (a main task locked by its day, -1, or a
// locked side task, -2), in the order of the groups' id lists.
bool OpenNextTasks(SpringState& s) {
    const auto& types = s.tasks->type_task_ids();
    if (!types || !s.tasks->data()) return false;
    bool opened = false;
    for (const auto& ids : {types->type_1(), types->type_2(), types->type_3(), types->type_4(), types->type_5()}) {
        if (!ids) continue;
        for (const auto id : *ids) {
            const auto task = s.tasks->data()->find(id);
            // An id without a record and a task already open, claimable or claimed are passed
            // over; any negative state counts as locked.
            if (task == s.tasks->data()->end() || !task->second || task->second->state() >= 0) continue;
            task->second->set_state(0);
            opened = true;
            // One task per group and call. With states 2, 0, -1, -1 the third task opens and the
            // fourth waits for the next call.
            break;
        }
    }
    return opened;
}

}  // namespace

// Gives the id lists as the client is to see them: the main tasks lose their leading claimed ones,
// except the last of these, and the other groups stay whole. The kept lists are not shortened,
// because OpenNextTasks walks them in full.
std::shared_ptr<ActivityNewYearTypeTaskData> ListedTasks(const SpringState& s) {
    const auto& kept = s.tasks->type_task_ids();
    if (!kept) return kept;
    auto listed = std::make_shared<ActivityNewYearTypeTaskData>(*kept);
    if (!kept->type_1() || !s.tasks->data()) return listed;
    // An id without a task record counts as not claimed, so the trimming stops in front of it.
    const auto claimed = [&](int64_t id) {
        const auto task = s.tasks->data()->find(id);
        return task != s.tasks->data()->end() && task->second && task->second->state() == 2;
    };
    const std::vector<int32_t>& mains = *kept->type_1();
    // A main task is dropped only while it and the one after it are both claimed. For ids 1, 2, 3,
    // 4 with 1 and 2 claimed, first stops at 1 and the list starts with task 2. With all four
    // claimed, task 4 alone remains, so a non-empty list never becomes empty.
    std::size_t first = 0;
    while (first + 1 < mains.size() && claimed(mains[first]) && claimed(mains[first + 1])) ++first;
    // The copy made above still shares its lists with the kept record, so a new vector is set
    // instead of erasing from the shared one.
    listed->set_type_1(std::make_shared<std::vector<int32_t>>(mains.begin() + static_cast<std::ptrdiff_t>(first), mains.end()));
    return listed;
}

bool ReadRewards(const std::string& text, SpringState& state, std::string& why) {
    // Parsing is asked not to throw; bad text gives a discarded value, which fails the object test
    // below and is reported through why.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const char* kind : {"card", "stage"}) {
        // The lists go straight into the state, so a false return can leave it partly filled. The
        // module's setup turns that into a failed start.
        if (!ReadItemList(doc.value(kind, nlohmann::json::array()), state.rewards[kind], why)) return false;
    }
    const auto item = doc.find("fireworks_item");
    if (item == doc.end() || !item->is_number_integer() || item->get<int>() < 1) {
        why = "no fireworks_item (the item a fireworks purchase lists)";
        return false;
    }
    state.fireworksItem = item->get<int>();
    return true;
}

void ReadSettings(LocalServerSetup& setup, SpringState& s) {
    FireworksRule& rule = s.fireworks;
    for (const auto& row : ClientTableRows(setup, "ActivityTable"))
        if (row.value("id", 0) == kEvent) {
            // The settings are JSON text inside a table cell. When it does not parse to an object
            // the loop stops, and the test after the loop decides whether the start fails.
            const nlohmann::json settings = nlohmann::json::parse(row.value("effectValue", ""), nullptr, false);
            if (!settings.is_object()) break;
            s.fireworksPrice = settings.value("apPurchaseCost", 0);
            s.fireworksPerPurchase = settings.value("apPurchaseNum", 0);
            rule.cap = settings.value("apLim", 0);
            rule.seconds = settings.value("apRecoverTime", 0);
            rule.perStep = settings.value("apRecoverNum", 0);
            // -1 marks a table that sets no daily number of purchases; the module's setup then
            // takes the number from the sample state. 0 is a real setting and means none.
            rule.purchases = settings.value("apPurchaseLim", -1);
        }
    if (s.fireworksPerPurchase < 1) setup.Fail("the client's Activity table has no fireworks purchase for event 17001");
}

void ReadShownRewards(LocalServerSetup& setup, SpringState& s) {
    for (const auto& row : ClientTableRows(setup, "ActivityNewyearTaskTable")) {
        // Kind and target stay 0 for exchange rows. Their progress comes from the items held
        // (RefreshExchanges), not from counted deeds.
        TaskRow task{row.value("type", 0), 0, 0, row.value("reward", 0)};
        if (task.type == kCountingTask || task.type == kBeastTask) {
            const std::string kind = row.value("requestStats", "");
            const std::string count = row.value("requestCount", "");
            const std::size_t at = count.find("{0}/");
            task.kind = EventTaskKindOf(std::atoi(kind.c_str()));
            // The target is the number right after "{0}/", which is four characters long: in
            // "{0}/15" the match is at 0 and atoi reads "15" from position 4. Without the marker
            // the target is 0, which fails the start.
            task.target = at == std::string::npos ? 0 : std::atoi(count.c_str() + at + 4);
            if (task.kind == 0 || task.target < 1)
                setup.Fail("the client's ActivityNewyearTask row " + std::to_string(row.value("id", 0)) +
                           " names no deed (requestStats) or no target (\"{0}/N\" in requestCount)");
        }
        s.taskRows[row.value("id", 0)] = task;
    }
    for (const auto& row : ClientTableRows(setup, "RechargeTable"))
        if (row.value("activityId", 0) == kEvent) {
            s.packRewards[row.value("id", 0)] = row.value("showReward", 0);
            // Negative table values become 0, so the rest of the code has one value for "no
            // limit". The first number is the daily limit, the second the total.
            s.packLimits[row.value("id", 0)] = {std::max(0, row.value("extraData", 0)), std::max(0, row.value("totalLimit", 0))};
            // A price of 0 is what lets ClaimFreePack hand the pack out without an order.
            s.packPrices[row.value("id", 0)] = row.value("price", 0);
        }
    s.rewardRows = LoadClientTable<Reward>(setup);
}

bool PackAvailable(const SpringState& s, const TopUpActivityData& pack) {
    const auto limits = s.packLimits.find(pack.id());
    if (limits == s.packLimits.end()) return false;
    // Both limits must leave a purchase, and a limit of 0 always does. With a daily limit of 1 and
    // a total of 3, a pack bought today has left_times 0 and is unavailable until NewDay renews
    // it, though two are left in total.
    return (limits->second.daily < 1 || pack.left_times() > 0) && (limits->second.total < 1 || pack.total_left_times() > 0);
}

// Asked through PurchaseLimits for the Recharge row. It only looks; the purchase is counted by
// PackDelivered, so an order that is never paid uses up nothing.
bool CanOrderPack(LocalServerCall& call, int rechargeId) {
    auto& s = call.state().Get<SpringState>();
    const auto pack = PackOf(s, rechargeId);
    return pack && PackAvailable(s, *pack);
}

void PackDelivered(LocalServerCall& call, int rechargeId) {
    auto& s = call.state().Get<SpringState>();
    // Availability is not asked again here: the purchase is already delivered, and UsePack stops
    // at 0.
    if (const auto pack = PackOf(s, rechargeId)) UsePack(s, *pack);
}

// The number of days is not used. A call renews the counters once and opens at most one task per
// group, however many days it stands for.
void NewDay(LocalServerCall& call, int) {
    auto& s = call.state().Get<SpringState>();
    s.data->set_fireworks_left_count(s.dailyPurchases);
    for (auto& pack : *s.packs) {
        const auto limits = s.packLimits.find(pack->id());
        if (limits == s.packLimits.end() || limits->second.daily < 1) continue;
        // The day's purchases never exceed what is left in total: with a daily limit of 3 and 2
        // left in total, the pack gets 2. Packs without a daily limit were skipped above.
        pack->set_left_times(limits->second.total > 0 ? std::min(limits->second.daily, pack->total_left_times()) : limits->second.daily);
    }
    auto changed = std::make_shared<ActivityNewYearData>();
    changed->set_fireworks_left_count(s.dailyPurchases);
    PushFields(call, changed);
    if (OpenNextTasks(s)) {
        // The refresh has to come after the opening, because it passes over locked tasks. A newly
        // opened exchange whose items are already held is then pushed as claimable at once.
        RefreshExchanges(call, s);
        PushTasks(call, s);
    }
}

// apRecoverNum every apRecoverTime seconds below the cap, counted from fireworks_cd, the time of
// the next recovery (a new wait starts at the first look below the cap without one, and at the
// cap none runs).
void RecoverFireworks(LocalServerCall& call) {
    // The state is first read through Peek and taken with Get only once something is going to
    // change, as this runs whenever time goes on.
    const SpringState& seen = call.state().Peek<SpringState>();
    const FireworksRule& rule = seen.fireworks;
    // Without a recovery time or amount nothing recovers; this also keeps the division by
    // rule.seconds below from dividing by zero.
    if (rule.seconds < 1 || rule.perStep < 1) return;
    const ActivityNewYearData& held = *seen.data;
    const std::int64_t now = call.now();
    const bool below = held.fireworks_count() < rule.cap;
    // Below the cap there is nothing to do while the next recovery lies ahead; at the cap there is
    // nothing to do once no wait is set. A missing wait below the cap (0) gets past this and is
    // started further down.
    if (below ? held.fireworks_cd() > now : held.fireworks_cd() <= 0) return;
    ActivityNewYearData& data = *call.state().Get<SpringState>().data;
    if (!below) {
        data.set_fireworks_cd(0);
        return;
    }
    if (data.fireworks_cd() <= 0) {
        data.set_fireworks_cd(static_cast<std::int32_t>(now + rule.seconds));
        return;
    }
    // The 1 is the recovery that is due at fireworks_cd itself, the division adds the full waits
    // since. With a wait of 300, fireworks_cd 1000 and now 1650, steps is 1 + 650 / 300 = 3.
    const std::int64_t steps = 1 + (now - data.fireworks_cd()) / rule.seconds;
    // Computed in 64 bits and cut to the cap before it is narrowed, so a long absence cannot
    // overflow the count.
    const std::int64_t count = std::min<std::int64_t>(rule.cap, data.fireworks_count() + steps * rule.perStep);
    data.set_fireworks_count(static_cast<std::int32_t>(count));
    // The next time is counted from the old one and not from now, so the part of a wait already
    // passed is kept: 1000 + 3 * 300 = 1900, which is 250 seconds after 1650. Reaching the cap
    // clears the wait.
    data.set_fireworks_cd(count >= rule.cap ? 0 : static_cast<std::int32_t>(data.fireworks_cd() + steps * rule.seconds));
    auto changed = std::make_shared<ActivityNewYearData>();
    changed->set_fireworks_count(data.fireworks_count());
    changed->set_fireworks_cd(data.fireworks_cd());
    PushFields(call, changed);
}

// Called for each counted deed through EventTaskCounters. It advances every open task whose row
// names this kind of deed; the third argument is not used.
void CountTasks(LocalServerCall& call, EventTaskKind kind, int, int count) {
    auto& s = call.state().Get<SpringState>();
    // While the festival's own state is negative, deeds leave no progress.
    if (!s.tasks->data() || s.data->state() < 0) return;
    bool changed = false;
    for (auto& [id, task] : *s.tasks->data()) {
        const auto row = s.taskRows.find(static_cast<int>(id));
        // Locked tasks collect nothing before they open, and a task that reached its target is at
        // state 1 and takes no further count.
        if (!task || row == s.taskRows.end() || row->second.kind != static_cast<int>(kind) || task->state() != 0) continue;
        // A counting task may come without a progress entry. It gets one here, because the code
        // below works on the first entry.
        if (!task->req_data() || task->req_data()->empty()) {
            auto req = std::make_shared<ActivityNewYearTaskItemData>();
            req->set_num(row->second.target);
            task->set_req_data(std::make_shared<std::vector<std::shared_ptr<ActivityNewYearTaskItemData>>>(1, req));
        }
        auto& progress = *task->req_data()->front();
        progress.set_num(row->second.target);
        // Progress stops at the target: with a target of 5, 4 done and a count of 3, it becomes 5
        // and the task turns claimable.
        progress.set_got_num(std::min(row->second.target, progress.got_num() + count));
        if (progress.got_num() >= row->second.target) task->set_state(1);
        changed = true;
    }
    if (changed) PushTasks(call, s);
}

PGetActivityNewYearData::response GetRecord(const PGetActivityNewYearData::request&, LocalServerCall& call) {
    PGetActivityNewYearData::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<ActivityNewYearData>(*call.state().Get<SpringState>().data));
    return rsp;
}

PActivityNewYearOpenStageCard::response TurnCard(const PActivityNewYearOpenStageCard::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PActivityNewYearOpenStageCard::response rsp;
    const int id = req.id();
    const int idx = req.idx();
    // While current_stage is above 0 only that stage can be played; at 0 any id from 1 to 7 is let
    // through and the stage's own state decides. The bounds on idx also protect the index into
    // cards below.
    if (id < 1 || id > kStages || (s.data->current_stage() > 0 && s.data->current_stage() != id) || idx < 1 || idx > kCards) {
        call.Fail(kNoSuchStage, "该关卡无法挑战");
        return rsp;
    }
    auto stage = FindStage(s, id);
    if (!stage) stage = AddStage(s, id);
    if (stage->state() != 0) {
        call.Fail(kNoSuchStage, "该关卡已完成");
        return rsp;
    }
    if (s.data->fireworks_count() < 1) {
        call.Fail(kNotEnough, "烟花不足");
        return rsp;
    }
    auto cards = stage->open_data() ? *stage->open_data() : std::vector<int32_t>();
    // Brings a missing or short list to nine entries, the added ones closed, before it is indexed.
    cards.resize(kCards, 0);
    if (cards[static_cast<std::size_t>(idx - 1)] != 0) {
        call.Fail(kCardTurned, "这张牌已翻开");
        return rsp;
    }
    // Beasts found earlier are counted from the kept cards, so no separate counter can drift away
    // from them.
    int found = 0;
    for (int c : cards) found += c == 2;
    // Card 4 gives 3 % 3 = 0, a beast; card 5 gives 4 % 3 = 1, a plain card.
    const bool beast = (idx - 1) % 3 == 0;
    cards[static_cast<std::size_t>(idx - 1)] = beast ? 2 : 1;
    if (beast) ++found;
    stage->set_open_data(std::make_shared<std::vector<int32_t>>(cards));
    // The third beast wins the stage. Cards still closed then stay closed, as a stage whose state
    // is not 0 takes no more turns.
    if (found >= kBeasts) stage->set_state(1);
    // Each turn costs one firework and pays the "card" reward, whether or not it shows a beast.
    s.data->set_fireworks_count(s.data->fireworks_count() - 1);
    s.data->set_current_stage(id);
    rsp.set_result(0);
    rsp.set_data(std::make_shared<ActivityNewYearStageData>(*stage));
    rsp.set_items(Pay(call, s, "card"));
    auto changed = std::make_shared<ActivityNewYearData>();
    changed->set_fireworks_count(s.data->fireworks_count());
    changed->set_current_stage(id);
    changed->set_stage_data(s.data->stage_data());
    PushFields(call, changed);
    return rsp;
}

PActivityNewYearGetStageReward::response ClaimStage(const PActivityNewYearGetStageReward::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PActivityNewYearGetStageReward::response rsp;
    auto stage = FindStage(s, req.id());
    if (!stage || stage->state() != 1) {
        call.Fail(kNotWon, "该关卡尚未通过");
        return rsp;
    }
    // Marked as claimed before anything is paid, so a repeated request finds state 2 and is
    // refused.
    stage->set_state(2);
    auto changed = std::make_shared<ActivityNewYearData>();
    if (req.id() >= kStages) {
        // The last stage sets stage_state and returns current_stage to 0, meaning none in play.
        // Any other claim moves on: claiming stage 3 makes 4 the current stage, with nine closed
        // cards unless it has a record already.
        s.data->set_stage_state(1);
        s.data->set_current_stage(0);
    } else {
        s.data->set_current_stage(req.id() + 1);
        if (!FindStage(s, req.id() + 1)) AddStage(s, req.id() + 1);
    }
    changed->set_stage_state(s.data->stage_state());
    changed->set_current_stage(s.data->current_stage());
    changed->set_stage_data(s.data->stage_data());
    rsp.set_result(0);
    rsp.set_items(Pay(call, s, "stage"));
    PushFields(call, changed);
    ReportDeed(call, Deed::BeastStage);
    return rsp;
}

PActivityNewYearBuyFireworks::response BuyFireworks(const PActivityNewYearBuyFireworks::request&, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PActivityNewYearBuyFireworks::response rsp;
    if (s.data->fireworks_left_count() < 1) {
        call.Fail(kNoPurchases, "今日购买次数已用完");
        return rsp;
    }
    // The charge comes before both counters change, so a player who cannot pay keeps the day's
    // purchase.
    if (!ChargeBalance(call, BalanceKind::Diamond, s.fireworksPrice)) return rsp;
    s.data->set_fireworks_left_count(s.data->fireworks_left_count() - 1);
    // The cap holds for recovery only. With a cap of 5 and 4 held, buying 5 gives 9, and
    // RecoverFireworks then clears the wait until the count is below the cap again.
    s.data->set_fireworks_count(s.data->fireworks_count() + s.fireworksPerPurchase);
    rsp.set_result(0);
    // This list only tells the client what was bought; the fireworks themselves are the
    // fireworks_count raised above.
    rsp.set_items(ItemsOf(s.fireworksItem, s.fireworksPerPurchase));
    auto changed = std::make_shared<ActivityNewYearData>();
    changed->set_fireworks_count(s.data->fireworks_count());
    changed->set_fireworks_left_count(s.data->fireworks_left_count());
    PushFields(call, changed);
    return rsp;
}

PGetActivityNewYearTaskData::response GetTasks(const PGetActivityNewYearTaskData::request&, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    // What the player holds may have changed since the last look, so the exchanges are brought up
    // to date before they are answered.
    RefreshExchanges(call, s);
    // The reply is a copy, so putting the shortened id lists into it leaves the kept ones whole.
    PGetActivityNewYearTaskData::response rsp(*s.tasks);
    rsp.set_type_task_ids(ListedTasks(s));
    rsp.set_result(0);
    return rsp;
}

PGetActivityNewYearTaskReward::response ClaimTask(const PGetActivityNewYearTaskReward::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PGetActivityNewYearTaskReward::response rsp;
    const auto& tasks = s.tasks->data();
    // Without a task map the iterator is only a placeholder; the test below asks for the map first
    // and never compares it.
    auto it = tasks ? tasks->find(req.id()) : decltype(tasks->end()){};
    if (!tasks || it == tasks->end() || !it->second || it->second->state() != 1) {
        call.Fail(kNoSuchTask, "任务奖励无法领取");
        return rsp;
    }
    // An exchange task hands in the items it asks for (all checked before any is taken).
    const auto row = s.taskRows.find(static_cast<int>(req.id()));
    // The same bound as in RefreshExchanges: types up to 3 hand in items, the counting types give
    // nothing up.
    const bool exchange = row != s.taskRows.end() && row->second.type <= 3;
    if (exchange && it->second->req_data()) {
        for (const auto& item : *it->second->req_data())
            if (item && !Holds(call, item->id(), item->num())) return rsp;
        for (const auto& item : *it->second->req_data())
            if (item && !TakeItems(call, item->id(), item->num())) return rsp;
    }
    // State 2 is set before the reward is paid, so the refresh below leaves this task alone.
    it->second->set_state(2);
    rsp.set_result(0);
    rsp.set_items(PayItems(call, TableRewardItems(s.rewardRows, row == s.taskRows.end() ? 0 : row->second.reward)));
    // Handing items in and receiving the reward both change what is held, which can alter other
    // exchange tasks. The push follows in any case, since this task's own state changed.
    RefreshExchanges(call, s);
    PushTasks(call, s);
    return rsp;
}

PGetActivityNewYearShopData::response GetGoods(const PGetActivityNewYearShopData::request&, LocalServerCall& call) {
    PGetActivityNewYearShopData::response rsp(*call.state().Get<SpringState>().goods);
    rsp.set_result(0);
    return rsp;
}

PBuyActivityNewYearGoods::response BuyGoods(const PBuyActivityNewYearGoods::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PBuyActivityNewYearGoods::response rsp;
    const auto& goods = s.goods->data();
    auto it = goods ? goods->find(req.goods_id()) : decltype(goods->end()){};
    const auto offer = s.offers.find(static_cast<int>(req.goods_id()));
    // Every condition is checked before any payment: the goods are on sale (state 1), the number
    // is at least 1 and within the stock, and the tables hold a price for them.
    if (!goods || it == goods->end() || !it->second || it->second->state() != 1 || req.num() < 1 ||
        req.num() > it->second->left_count() || offer == s.offers.end()) {
        call.Fail(kNoSuchGoods, "商品无法购买");
        return rsp;
    }
    // Multiplied in 64 bits: 50000 pieces at 50000 each cost 2500000000, more than 32 bits hold.
    const int64_t cost = static_cast<int64_t>(offer->second.price) * req.num();
    // An offer without a balance is paid in the festival's coins, which live in this record; the
    // others are charged through ChargeBalance.
    if (!offer->second.balance) {
        if (s.data->coin_count() < cost) {
            call.Fail(kNotEnough, "新春币不足");
            return rsp;
        }
        s.data->set_coin_count(static_cast<int32_t>(s.data->coin_count() - cost));
        auto coins = std::make_shared<ActivityNewYearData>();
        coins->set_coin_count(s.data->coin_count());
        PushFields(call, coins);
    } else if (!ChargeBalance(call, *offer->second.balance, cost)) {
        return rsp;
    }
    // The stock goes down only after the payment went through, so a refused charge leaves it
    // untouched.
    TakeFromStock(*it->second, req.num());
    // The reply carries just the goods that were bought, with the stock left, and not the whole
    // shop.
    auto changed = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityGoodsData>>>();
    (*changed)[it->first] = it->second;
    rsp.set_result(0);
    rsp.set_data(changed);
    rsp.set_items(PayItems(call, offer->second.items, static_cast<int>(req.num())));
    return rsp;
}

PGetActivityTopUpData::response GetPacks(const PGetActivityTopUpData::request&, LocalServerCall& call) {
    PGetActivityTopUpData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<SpringState>().packs);
    return rsp;
}

PActivityFreeOrder::response ClaimFreePack(const PActivityFreeOrder::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<SpringState>();
    PActivityFreeOrder::response rsp;
    std::shared_ptr<TopUpActivityData> pack;
    if (s.packs)
        for (const auto& p : *s.packs)
            if (p && p->id() == req.id()) pack = p;
    const auto price = s.packPrices.find(req.id());
    // A pack with a price is refused here and has to go through an order. A free one still obeys
    // the daily and total limits.
    if (!pack || price == s.packPrices.end() || price->second != 0 || !PackAvailable(s, *pack)) {
        call.Fail(kNoSuchPack, "礼包无法领取");
        return rsp;
    }
    // Counted before the answer is built, so the pack in the reply shows the purchases left after
    // this claim.
    UsePack(s, *pack);
    rsp.set_result(0);
    rsp.set_data(pack);
    rsp.set_items(PayShown(call, s, s.packRewards, req.id()));
    return rsp;
}

}  // namespace Norvane::SpringRules

NORVANE_SERVER_MODULE(Spring, setup) {
    using namespace Norvane::SpringRules;
    using namespace SprotoType;

    auto& spring = setup.state().Get<SpringState>();
    spring.data = setup.LoadRecord<ActivityNewYearData>("Spring/state.json");
    spring.tasks = setup.LoadRecord<PGetActivityNewYearTaskData::response>("Spring/tasks.json");
    spring.goods = setup.LoadRecord<PGetActivityNewYearShopData::response>("Spring/goods.json");
    spring.packs = setup.LoadList<TopUpActivityData>("Spring/packs.json");
    std::string why;
    if (!ReadRewards(setup.LoadText("Spring/rewards.json"), spring, why)) setup.Fail("Spring/rewards.json: " + why);
    spring.offers = Norvane::ReadTableOffers(setup, "ActivityGoodsTable", kCoins, kEvent);
    // The settings and table rows must be read before the code below, which takes the packs'
    // starting counters and the daily fireworks purchases from them.
    ReadSettings(setup, spring);
    ReadShownRewards(setup, spring);
    setup.AsTimeGoes(&RecoverFireworks);
    // The packs start with the purchases their Recharge rows allow.
    for (const auto& pack : *spring.packs) {
        const auto limits = spring.packLimits.find(pack->id());
        // Without a Recharge row there would be no limits or reward for the pack, so a sample pack
        // that names none fails the start. The loop goes on, so each such pack is reported.
        if (limits == spring.packLimits.end()) {
            setup.Fail("Spring/packs.json: pack " + std::to_string(pack->id()) + " has no Recharge row of event 17001");
            continue;
        }
        pack->set_left_times(limits->second.daily);
        pack->set_total_left_times(limits->second.total);
    }
    // NewDay renews to this number. It comes from the client's table when that sets one, otherwise
    // from the count in the sample state.
    spring.dailyPurchases = spring.fireworks.purchases >= 0 ? spring.fireworks.purchases : spring.data->fireworks_left_count();
    setup.EveryDay(&NewDay);
    setup.state().Get<Norvane::EventTaskCounters>().counted.Listen(&CountTasks);
    auto& deliveries = setup.state().Get<Norvane::PurchaseDeliveries>();
    auto& purchaseLimits = setup.state().Get<Norvane::PurchaseLimits>();
    for (const auto& [id, limits] : spring.packLimits) {
        // The id is captured by value under its own name, because the callback outlives this loop
        // and cannot rely on the loop's binding.
        purchaseLimits.Limit(id, [id = id](Norvane::LocalServerCall& call) { return CanOrderPack(call, id); });
        deliveries.ofRow[id].Listen([id = id](Norvane::LocalServerCall& call) { PackDelivered(call, id); });
    }
    // Only these four records are kept. Limits, prices, rewards and the recovery rule are read
    // from the tables and sample data at each start.
    setup.Keep<SpringState>([](Norvane::KeptFields& kept, SpringState& s) {
        kept("data", s.data)("tasks", s.tasks)("goods", s.goods)("packs", s.packs);
    });

    setup.Handle<PGetActivityNewYearData>(&GetRecord);
    setup.Handle<PActivityNewYearOpenStageCard>(&TurnCard);
    setup.Handle<PActivityNewYearGetStageReward>(&ClaimStage);
    setup.Handle<PActivityNewYearBuyFireworks>(&BuyFireworks);
    setup.Handle<PGetActivityNewYearTaskData>(&GetTasks);
    setup.Handle<PGetActivityNewYearTaskReward>(&ClaimTask);
    setup.Handle<PGetActivityNewYearShopData>(&GetGoods);
    setup.Handle<PBuyActivityNewYearGoods>(&BuyGoods);
    setup.Handle<PGetActivityTopUpData>(&GetPacks);
    setup.Handle<PActivityFreeOrder>(&ClaimFreePack);
}
