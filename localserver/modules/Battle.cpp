// The local server's side of the card battle: the whole state fetched after login and at every
// entry into the feature, deck saves kept in the state, the outcome reports, task claims and
// purchases of plays. A won healing heals the stage's card: the state's card record turns to
// status 1 and the card list is pushed (PUpdateDeepHypnosisData) after the reply.
//
// A Cognize, Memory or Dreamland report is one play of its mode, refused while the mode has no
// play left today ("今日剩余次数"; the screens buy plays first). A win takes one of the plays and
// pushes the mode's record; a loss takes none, as its settlement says ("本次挑战不消耗次数"). A Cognize or Memory stage counts as won when the player beat at
// least one of its cards, a Dreamland stage when the report says won; a quick finish (999) is
// taken only for a stage cleared perfectly (mopup 1). A won play pays what the stage's row of the
// client's Mission table gives (reward1); a lost one pays nothing and answers status 0. A stage
// won opens the next stage of its list (the next Mission row of its mode, in Dreamland of its
// character), which the stage list's slider counts; one won perfectly (every enemy card of the
// stage beaten, a Dreamland stage won) is marked so (mopup 1) and may be finished quickly from
// then on. The stages changed are pushed. Every battle played to its end, a healing or a play of a
// mode, won or lost (a quick finish is no battle), is a deed the goal board counts (Deeds.h).
//
// The reward tasks count what their CardsQuest row asks for (type 1: a card healed by the stage
// requestStage, or by any stage when it names none; type 2: a stage of another mode won, the
// stage requestStage or any; type 3: every card healed, "当前已治愈N张"), each one until it reaches
// requestStats, when it can be claimed; the tasks are pushed. A task claim takes a claimable task
// only, pays the Reward row its CardsQuest row shows, marks it claimed and pushes the tasks, so
// that the claim button goes. A purchase of plays costs the mode's price in diamonds (the
// constants 5005, 5006 and 5007 the screens show), takes one purchase, adds one play of the mode
// and answers the whole state.
//
// Data: Battle/state.json (the DeepHypnosisData at the start: cards healed and still infected,
// the decks, tasks, the plays of each mode, the stages), Battle/healing.json (the card each
// healing stage heals: [{"mission_id": 101, "card_id": 1106}, ...]).
#include "localserver/modules/BattleRules.h"

#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "protocol/SprotoType/DreamEachData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/LYMJEachCardGroup.h"
#include "protocol/SprotoType/PUpdateDeepHypnosisData.h"
#include "protocol/SprotoType/TaskData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvane {
namespace {

using BattleRules::BattleState;
using SprotoType::DeepHypnosisData;

// The stages of the client's Mission table and the task rewards of its CardsQuest table.
// A stage's list is its mode's stages in table order, in Dreamland those of its character.
void ReadTables(LocalServerSetup& setup, BattleState& battle) {
    std::map<std::pair<int, int>, int> lastOfList;  // (mode, character or 0) -> its last stage read
    for (const auto& row : ClientTableRows(setup, "MissionTable")) {
        const int id = row.value("id", 0), kind = row.value("type", 0);
        battle.stages[id] = {kind, row.value("moneyCards", 0), 0,
                             ItemListOf(RewardModel::ParseItemList(row.value("reward1", std::string())))};
        const std::pair<int, int> list{kind, kind == 4 ? row.value("chr", 0) : 0};
        if (const auto last = lastOfList.find(list); last != lastOfList.end()) battle.stages[last->second].next = id;
        lastOfList[list] = id;
    }
    const auto rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "CardsQuestTable")) {
        battle.taskRewards[row.value("id", 0)] = TableRewardItems(rewards, row.value("reward", 0));
        battle.taskRules[row.value("id", 0)] = {row.value("type", 0), row.value("requestStage", 0), row.value("requestStats", 0)};
    }
}

// Reads the cards of the healing stages; false (with the reason) when the text is not such a list.
bool ReadHealing(const std::string& text, std::map<int, int>& out, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        error = "not a list of {\"mission_id\", \"card_id\"}";
        return false;
    }
    for (const auto& stage : doc) {
        const auto mission = stage.is_object() ? stage.find("mission_id") : doc.end();
        const auto card = stage.is_object() ? stage.find("card_id") : doc.end();
        if (!stage.is_object() || mission == stage.end() || card == stage.end() || !mission->is_number_integer() ||
            !card->is_number_integer()) {
            error = "a stage is not {\"mission_id\": integer, \"card_id\": integer}: " + stage.dump();
            return false;
        }
        out[mission->get<int>()] = card->get<int>();
    }
    return true;
}

// Marks the card healed in the state's card list (added when the list does not hold it); false
// when it was healed already.
bool HealCard(DeepHypnosisData& state, int cardId) {
    using namespace SprotoType;
    auto cards = state.card_data() ? state.card_data() : std::make_shared<std::vector<std::shared_ptr<DHCardData>>>();
    bool found = false, healed = false;
    for (const auto& card : *cards)
        if (card && card->id() == cardId) {
            healed = healed || card->status() != 1;
            card->set_status(1);
            found = true;
        }
    if (!found) {
        auto card = std::make_shared<DHCardData>();
        card->set_id(cardId);
        card->set_status(1);
        cards->push_back(card);
        healed = true;
    }
    state.set_card_data(cards);
    return healed;
}

// Counts a card healed (`healing`) or a stage of another mode won by the stage `missionId` for
// every task in progress whose row asks for it; a task that reaches its row's count can be
// claimed. True when a task changed.
bool CountTasks(BattleState& battle, bool healing, int missionId) {
    bool changed = false;
    if (!battle.state->task_data()) return false;
    for (const auto& task : *battle.state->task_data()) {
        const auto rule = battle.taskRules.find(task ? task->id() : 0);
        if (!task || task->status() != 0 || rule == battle.taskRules.end()) continue;
        const BattleRules::TaskRule& r = rule->second;
        const bool counts = healing ? (r.type == 1 && (r.stage == 0 || r.stage == missionId)) || r.type == 3
                                    : r.type == 2 && (r.stage == 0 || r.stage == missionId);
        if (!counts) continue;
        task->set_success_num(task->success_num() + 1);
        if (task->success_num() >= r.target) task->set_status(1);
        changed = true;
    }
    return changed;
}

// A stage won: the next stage of its list opens, and a perfect win marks the stage so. True when
// a stage's record changed.
bool Clear(BattleState& battle, int missionId, bool perfect) {
    const auto stage = battle.stages.find(missionId);
    if (stage == battle.stages.end() || !battle.state->data_detail()) return false;
    bool changed = false;
    for (const auto& detail : *battle.state->data_detail()) {
        if (!detail) continue;
        if (detail->id() == missionId && perfect && detail->mopup() != 1) {
            detail->set_mopup(1);
            changed = true;
        }
        if (stage->second.next != 0 && detail->id() == stage->second.next && detail->checkpoint() != 1) {
            detail->set_checkpoint(1);
            changed = true;
        }
    }
    return changed;
}

sproto::List<std::int32_t> CopyOf(const sproto::List<std::int32_t>& ids) {
    return std::make_shared<std::vector<std::int32_t>>(ids ? *ids : std::vector<std::int32_t>{});
}

// Keeps a saved deck: type 1 the character deck of chr, 2 the Cognize deck, 3 the Memory deck.
void KeepDeck(DeepHypnosisData& state, const SprotoType::PSaveCardGroup::request& req) {
    using namespace SprotoType;
    if (req.type() == 1) {
        auto decks = state.lymj_cardgroup() ? state.lymj_cardgroup()
                                            : std::make_shared<std::vector<std::shared_ptr<LYMJEachCardGroup>>>();
        std::shared_ptr<LYMJEachCardGroup> deck;
        for (const auto& d : *decks)
            if (d && d->chr() == req.chr()) deck = d;
        if (!deck) {
            deck = std::make_shared<LYMJEachCardGroup>();
            deck->set_chr(req.chr());
            decks->push_back(deck);
        }
        deck->set_id_list(CopyOf(req.id_list()));
        state.set_lymj_cardgroup(decks);
        return;
    }
    const auto& mode = req.type() == 2 ? state.gold_data() : req.type() == 3 ? state.exp_data() : nullptr;
    if (mode) mode->set_cardgroup(CopyOf(req.id_list()));
}

// The plays of a mode (1 Cognize, 2 Memory, 3 Dreamland; the stage kind minus 1), handed to f;
// false for a mode the state does not have.
template <class F>
bool WithMode(DeepHypnosisData& state, int type, F&& f) {
    switch (type) {
        case 1: return state.gold_data() && f(*state.gold_data());
        case 2: return state.exp_data() && f(*state.exp_data());
        case 3: return state.dream_data() && f(*state.dream_data());
        default: return false;
    }
}

bool PurchaseLeft(DeepHypnosisData& state, int type) {
    return WithMode(state, type, [](auto& mode) { return mode.day_buy_num() >= 1; });
}

// One purchase of plays: a purchase fewer, the plays of one purchase more.
void AddPurchasedPlays(DeepHypnosisData& state, int type) {
    WithMode(state, type, [](auto& mode) {
        mode.set_day_buy_num(mode.day_buy_num() - 1);
        mode.set_day_num(mode.day_num() + BattleRules::kPlaysPerPurchase);
        return true;
    });
}

void PushPart(LocalServerCall& call, std::shared_ptr<DeepHypnosisData> part) {
    SprotoType::PUpdateDeepHypnosisData::request changed;
    changed.set_data(std::move(part));
    call.Push<SprotoType::PUpdateDeepHypnosisData>(changed);
}

// The mode's record alone, pushed after the reply (the screens' "今日剩余次数").
void PushMode(LocalServerCall& call, DeepHypnosisData& state, int type) {
    using namespace SprotoType;
    auto part = std::make_shared<DeepHypnosisData>();
    if (type == 1) part->set_gold_data(std::make_shared<GoldAndEXPEachData>(*state.gold_data()));
    if (type == 2) part->set_exp_data(std::make_shared<GoldAndEXPEachData>(*state.exp_data()));
    if (type == 3) part->set_dream_data(std::make_shared<DreamEachData>(*state.dream_data()));
    PushPart(call, part);
}

// A report of one play of a stage of the given kind (2 Cognize, 3 Memory, 4 Dreamland) with its
// outcome: when `won` the play taken and pushed, what the stage pays, the stage cleared (and,
// `perfect`, marked so) and the tasks counted; a loss changes nothing. Null (the call refused) for
// a stage of another kind, a quick finish of a stage not cleared perfectly or no play left.
ItemList Play(LocalServerCall& call, int missionId, int kind, bool quick, bool won, bool perfect) {
    BattleState& battle = call.state().Get<BattleState>();
    DeepHypnosisData& state = *battle.state;
    const auto stage = battle.stages.find(missionId);
    if (stage == battle.stages.end() || stage->second.kind != kind) {
        call.Fail(BattleRules::kNoSuchStage, "该关卡不存在");
        return nullptr;
    }
    if (quick) {
        bool clearedPerfectly = false;
        if (state.data_detail())
            for (const auto& detail : *state.data_detail())
                if (detail && detail->id() == missionId) clearedPerfectly = detail->mopup() == 1;
        if (!clearedPerfectly) {
            call.Fail(BattleRules::kNoQuickFinish, "未完美通关该关卡");
            return nullptr;
        }
    }
    const int mode = kind - 1;
    const bool left = WithMode(state, mode, [](auto& plays) { return plays.day_num() >= 1; });
    if (!left) {
        call.Fail(BattleRules::kNoPlayLeft, "今日剩余次数不足");
        return nullptr;
    }
    if (!quick) ReportDeed(call, Deed::Battle);  // a battle played to its end, won or lost
    if (!won) return ItemListOf({});
    WithMode(state, mode, [](auto& plays) {
        plays.set_day_num(plays.day_num() - 1);
        return true;
    });
    PushMode(call, state, mode);
    const bool stagesChanged = Clear(battle, missionId, perfect);
    const bool tasksChanged = CountTasks(battle, false, missionId);
    if (stagesChanged || tasksChanged) {
        auto part = std::make_shared<DeepHypnosisData>();
        if (stagesChanged) part->set_data_detail(state.data_detail());
        if (tasksChanged) part->set_task_data(state.task_data());
        PushPart(call, part);
    }
    return PayItems(call, stage->second.reward);
}

// Whether a Cognize or Memory report beat every enemy card of the stage.
bool BeatEveryCard(LocalServerCall& call, int missionId, int cardsBeaten) {
    const BattleState& battle = call.state().Get<BattleState>();
    const auto stage = battle.stages.find(missionId);
    return stage != battle.stages.end() && cardsBeaten >= stage->second.enemyCards;
}

}  // namespace

namespace BattleRules {

using namespace SprotoType;

PGetDeepHypnosisData::response GetState(const PGetDeepHypnosisData::request&, LocalServerCall& call) {
    PGetDeepHypnosisData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<BattleState>().state);
    return rsp;
}

PSaveCardGroup::response SaveDeck(const PSaveCardGroup::request& req, LocalServerCall& call) {
    BattleState& battle = call.state().Get<BattleState>();
    KeepDeck(*battle.state, req);
    auto part = std::make_shared<DeepHypnosisData>();
    part->set_lymj_cardgroup(battle.state->lymj_cardgroup());
    part->set_gold_data(battle.state->gold_data());
    part->set_exp_data(battle.state->exp_data());
    PushPart(call, part);
    PSaveCardGroup::response rsp;
    rsp.set_result(0);
    return rsp;
}

PCardPurification::response Heal(const PCardPurification::request& req, LocalServerCall& call) {
    PCardPurification::response rsp;
    rsp.set_result(0);
    BattleState& battle = call.state().Get<BattleState>();
    const auto healed = battle.healedCard.find(req.mission_id());
    if (healed != battle.healedCard.end()) ReportDeed(call, Deed::Battle);  // won or lost
    if (req.result() == 1 && healed != battle.healedCard.end()) {
        auto part = std::make_shared<DeepHypnosisData>();
        // A card healed for the first time counts for the healing tasks.
        if (HealCard(*battle.state, healed->second) && CountTasks(battle, true, req.mission_id()))
            part->set_task_data(battle.state->task_data());
        part->set_card_data(battle.state->card_data());
        PushPart(call, part);
    }
    return rsp;
}

PGetTaskRewards::response ClaimTask(const PGetTaskRewards::request& req, LocalServerCall& call) {
    PGetTaskRewards::response rsp;
    BattleState& battle = call.state().Get<BattleState>();
    std::shared_ptr<TaskData> task;
    if (const auto& tasks = battle.state->task_data())
        for (const auto& t : *tasks)
            if (t && t->id() == req.task_id()) task = t;
    if (!task || task->status() != 1) {
        call.Fail(kNotClaimable, "任务奖励不可领取");
        return rsp;
    }
    task->set_status(2);
    const auto shown = battle.taskRewards.find(task->id());
    rsp.set_result(0);
    rsp.set_items(PayItems(call, shown == battle.taskRewards.end() ? nullptr : shown->second));
    // The tasks are pushed so that the task's row shows it claimed.
    auto part = std::make_shared<DeepHypnosisData>();
    part->set_task_data(battle.state->task_data());
    PushPart(call, part);
    return rsp;
}

PDHGoldGame::response PlayCognize(const PDHGoldGame::request& req, LocalServerCall& call) {
    PDHGoldGame::response rsp;
    const bool quick = req.card_num() == kQuickFinish;
    const bool won = quick || req.card_num() >= 1;
    const auto paid = Play(call, req.mission_id(), 2, quick, won, quick || BeatEveryCard(call, req.mission_id(), req.card_num()));
    if (!paid) return rsp;
    rsp.set_result(0);
    rsp.set_status(won ? 1 : 0);
    rsp.set_items(paid);
    return rsp;
}

PDHEXPdGame::response PlayMemory(const PDHEXPdGame::request& req, LocalServerCall& call) {
    PDHEXPdGame::response rsp;
    const bool quick = req.card_num() == kQuickFinish;
    const bool won = quick || req.card_num() >= 1;
    const auto paid = Play(call, req.mission_id(), 3, quick, won, quick || BeatEveryCard(call, req.mission_id(), req.card_num()));
    if (!paid) return rsp;
    rsp.set_result(0);
    rsp.set_status(won ? 1 : 0);
    rsp.set_items(paid);
    return rsp;
}

PDHDreamGame::response PlayDreamland(const PDHDreamGame::request& req, LocalServerCall& call) {
    PDHDreamGame::response rsp;
    const bool quick = req.result() == kQuickFinish;
    const bool won = quick || req.result() == 1;
    const auto paid = Play(call, req.mission_id(), 4, quick, won, won);
    if (!paid) return rsp;
    rsp.set_result(0);
    rsp.set_items(paid);
    return rsp;
}

PDHBuyGameNum::response BuyPlays(const PDHBuyGameNum::request& req, LocalServerCall& call) {
    PDHBuyGameNum::response rsp;
    BattleState& battle = call.state().Get<BattleState>();
    if (!PurchaseLeft(*battle.state, req.g_type())) {
        call.Fail(kNoPurchaseLeft, "今日购买次数已用完");
        return rsp;
    }
    if (!ChargeBalance(call, BalanceKind::Diamond, battle.playPrice[req.g_type()])) return rsp;
    AddPurchasedPlays(*battle.state, req.g_type());
    rsp.set_result(0);
    rsp.set_data(battle.state);
    return rsp;
}

void NewDay(LocalServerCall& call, int) {
    BattleState& b = call.state().Get<BattleState>();
    for (int mode = 1; mode <= 3; ++mode)
        WithMode(*b.state, mode, [&](auto& m) {
            m.set_day_num(b.daily[static_cast<std::size_t>(mode)].first);
            m.set_day_buy_num(b.daily[static_cast<std::size_t>(mode)].second);
            return true;
        });
    auto part = std::make_shared<DeepHypnosisData>();
    part->set_gold_data(b.state->gold_data());
    part->set_exp_data(b.state->exp_data());
    part->set_dream_data(b.state->dream_data());
    PushPart(call, part);
}

}  // namespace BattleRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Battle, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::BattleRules;

    Rules::BattleState& battle = setup.state().Get<Rules::BattleState>();
    battle.state = setup.LoadRecord<DeepHypnosisData>("Battle/state.json");
    std::string error;
    if (!Norvane::ReadHealing(setup.LoadText("Battle/healing.json"), battle.healedCard, error))
        setup.Fail("Battle/healing.json: " + error);
    const auto constants = Norvane::LoadClientTable<Norvane::ConstData>(setup);
    for (int mode = 1; mode <= 3; ++mode)
        battle.playPrice[mode] = Norvane::ClientConstant(constants, Norvane::ConstantRows::kBattlePlayPriceBase + mode);
    // A day's plays of each mode are the constants 5008, 5009 and 5010 the screens show as the
    // limit; its purchases of plays are the sample's.
    for (int mode = 1; mode <= 3; ++mode)
        Norvane::WithMode(*battle.state, mode, [&](auto& m) {
            battle.daily[static_cast<std::size_t>(mode)] = {
                Norvane::ClientConstant(constants, Norvane::ConstantRows::kBattlePlaysBase + mode), m.day_buy_num()};
            return true;
        });
    Norvane::ReadTables(setup, battle);
    setup.Keep<Rules::BattleState>([](Norvane::KeptFields& kept, Rules::BattleState& s) { kept("state", s.state); });

    setup.EveryDay(&Rules::NewDay);
    setup.Handle<PGetDeepHypnosisData>(&Rules::GetState);
    setup.Handle<PSaveCardGroup>(&Rules::SaveDeck);
    setup.Handle<PCardPurification>(&Rules::Heal);
    setup.Handle<PGetTaskRewards>(&Rules::ClaimTask);
    setup.Handle<PDHGoldGame>(&Rules::PlayCognize);
    setup.Handle<PDHEXPdGame>(&Rules::PlayMemory);
    setup.Handle<PDHDreamGame>(&Rules::PlayDreamland);
    setup.Handle<PDHBuyGameNum>(&Rules::BuyPlays);
}
