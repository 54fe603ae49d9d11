// The local server's side of the player's profile: the chat skins, the goal board's task cards
// and the server's new marks (red points), the player-level requests (main character, chat
// skin, couple break-up and nickname, real-name check) and the level-up reward of the goal board.
// Changes come back as the pushes a real server sends.
//
// The goal board is the client's TaskLevel table: the row of the player's level names its goals
// (taskList) and its reward (a Reward row; -1 at the last level, where the board shows no claim).
// A claim with every goal of the level done pays that reward, raises the level by one and hands
// out the next level's goals (new task cards, pushed); at the last level it is refused, so the
// level never passes the last row.
//
// A character's couple nickname may be changed once in the days of the constant 7003, which the
// rename screen states ("昵称最多{0}天修改一次"): a change sooner is refused.
//
// Data: Player/message_skins.json (a list of MessageSkinData), Player/task_cards.json (a list of
// TaskCardData), Player/red_points.json (a list of RedPointData, entry n for module n + 1),
// Player/level_up_reward.json (the PGetLevelUpReward reply's road-map nodes a level-up opens),
// Player/energy.json ({"recover_seconds", "recover_points"}: how energy recovers).
// What each goal asks for comes from the client's TaskCard table (GoalCounts.h); the other modules
// count the acts, and a goal that reaches its value is completed and pushed.
//
// A reward of a chat-skin item (the client's Item row of type 7 whose effect_1 names a MessageSkin
// row) gives that skin, not in use, and pushes it (GiveChatSkin, ChatSkins.h).
//
// Energy below its maximum recovers with the server's time: recover_points every
// recover_seconds, up to max_hp (the ledger's rule, PaidItems.h: next_coverty_hp holds the time of
// the next point, 0 at the maximum, and each point is pushed as a profile update).
#include "localserver/modules/PlayerRules.h"

#include "localserver/ChatSkins.h"
#include "localserver/ClientTables.h"
#include "localserver/GoalCounts.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/modules/Nicknames.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"
#include "tables/ItemModel.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateMessageSkinData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTaskCardData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/TableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Norvane {
namespace {

using SprotoType::CharacterData;
using SprotoType::PlayerData;
using SprotoType::TaskCardData;
using PlayerRules::Goal;
using PlayerRules::PlayerState;

constexpr std::int64_t kSecondsPerDay = 86400;

void ReadGoalLevels(LocalServerSetup& setup, PlayerState& state) {
    for (const auto& row : ClientTableRows(setup, "TaskLevelTable"))
        state.levels[row.value("level", 0)] = {TableText::IdList(row.value("taskList", std::string())), row.value("reward", -1)};
    state.rewards = LoadClientTable<Reward>(setup);
}

// The goals of the client's TaskCard table.
void ReadGoals(LocalServerSetup& setup, PlayerState& state) {
    for (const auto& row : ClientTableRows(setup, "TaskCardTable")) {
        Goal goal;
        goal.kind = static_cast<GoalKind>(row.value("type", 0));
        goal.chr = row.value("roleId", 0);
        goal.value = std::max(1, row.value("value", 1));
        state.goals[row.value("id", 0)] = goal;
    }
}

// How energy recovers (Player/energy.json), the rule the ledger runs (PaidItems.h).
void ReadEnergyRule(LocalServerSetup& setup) {
    const nlohmann::json doc = nlohmann::json::parse(setup.LoadText("Player/energy.json"), nullptr, false);
    EnergyRecovery& rule = setup.state().Get<EnergyRecovery>();
    if (doc.is_object()) {
        rule.seconds = doc.value("recover_seconds", 0);
        rule.points = doc.value("recover_points", 0);
    }
    if (rule.seconds < 1 || rule.points < 1) setup.Fail("Player/energy.json needs recover_seconds and recover_points above 0");
}

// The chat-skin items (ChatSkins.h): the client's Item rows of type 7 whose effect_1 names a row
// of its MessageSkin table, with the Reward row (resultDecompose) another one is paid as.
void ReadChatSkinItems(LocalServerSetup& setup, const std::vector<Reward>& rewards) {
    std::set<int> skins;
    for (const auto& row : ClientTableRows(setup, "MessageSkinTable")) skins.insert(row.value("id", 0));
    auto& items = setup.state().Get<ChatSkinItems>().byItem;
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.type == 7 && row.effect_1 > 0 && skins.count(row.effect_1))
            items[row.id] = {row.effect_1, row.resultDecompose > 0 ? TableRewardItems(rewards, row.resultDecompose) : nullptr};
}

std::shared_ptr<TaskCardData> TaskOf(const PlayerState& state, int id) {
    for (const auto& task : *state.tasks)
        if (task && task->id() == id) return task;
    return nullptr;
}

std::shared_ptr<CharacterData> CharacterOf(LocalServerState& state, int id) {
    if (const auto& chars = state.player->characters())
        for (const auto& c : *chars)
            if (c && c->id() == id) return c;
    return nullptr;
}

// Whether a goal of that kind counts only what is done with its own character.
bool ByCharacter(GoalKind kind) {
    return kind == GoalKind::Chat || kind == GoalKind::ReadCard || kind == GoalKind::Date || kind == GoalKind::Gift ||
           kind == GoalKind::Resonance;
}

// The goals on the board (state 0) of that kind and character; `done` says, from the goal and its
// task id, whether it has reached its value. Completed ones are pushed when `push` is set.
template <class Done>
void Complete(LocalServerCall& call, GoalKind kind, int chr, bool push, Done done) {
    PlayerState& st = call.state().Get<PlayerState>();
    auto completed = std::make_shared<std::vector<std::shared_ptr<TaskCardData>>>();
    for (const auto& task : *st.tasks) {
        if (!task || task->state() != 0) continue;
        const auto goal = st.goals.find(task->id());
        if (goal == st.goals.end() || goal->second.kind != kind) continue;
        if (ByCharacter(kind) && goal->second.chr != 0 && goal->second.chr != chr) continue;
        if (!done(goal->second, task->id())) continue;
        task->set_state(1);
        completed->push_back(task);
    }
    if (!push || completed->empty()) return;
    SprotoType::PUpdateTaskCardData::request changed;
    changed.set_data(completed);
    call.Push<SprotoType::PUpdateTaskCardData>(changed);
}

// The resonance goals a character's present resonance already reaches (a goal handed out after
// the resonance rose), completed without a push of their own.
void CompleteReachedResonance(LocalServerCall& call) {
    if (const auto& chars = call.state().player->characters())
        for (const auto& c : *chars)
            if (c)
                Complete(call, GoalKind::Resonance, c->id(), false,
                         [rp = c->rp()](const Goal& goal, int) { return rp >= goal.value; });
}

}  // namespace

bool GiveChatSkin(LocalServerCall& call, int skinId) {
    using SprotoType::MessageSkinData;
    auto& skins = call.state().Get<PlayerState>().skins;
    if (!skins) skins = std::make_shared<std::vector<std::shared_ptr<MessageSkinData>>>();
    if (std::any_of(skins->begin(), skins->end(), [skinId](const auto& s) { return s && s->id() == skinId; })) return false;
    auto added = std::make_shared<MessageSkinData>();
    added->set_id(skinId);
    added->set_state(0);
    skins->push_back(added);
    SprotoType::PUpdateMessageSkinData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<MessageSkinData>>>(1, added));
    call.Push<SprotoType::PUpdateMessageSkinData>(push);
    return true;
}

void CountGoal(LocalServerCall& call, GoalKind kind, int chr, int count) {
    if (count < 1) return;
    Complete(call, kind, chr, true, [&call, count](const Goal& goal, int task) {
        return (call.state().Get<PlayerState>().progress[task] += count) >= goal.value;
    });
}

void ReachGoal(LocalServerCall& call, GoalKind kind, int chr, int value) {
    Complete(call, kind, chr, true, [value](const Goal& goal, int) { return value >= goal.value; });
}

namespace PlayerRules {

using namespace SprotoType;

PGetMessageSkins::response GetMessageSkins(const PGetMessageSkins::request&, LocalServerCall& call) {
    PGetMessageSkins::response rsp;
    rsp.set_result(0);
    rsp.set_data(LoginLists::NewestDataThatFit(call.state().Get<PlayerState>().skins, rsp));
    return rsp;
}

PGetTaskCardDatas::response GetTaskCards(const PGetTaskCardDatas::request&, LocalServerCall& call) {
    PGetTaskCardDatas::response rsp;
    rsp.set_result(0);
    rsp.set_data(LoginLists::NewestDataThatFit(call.state().Get<PlayerState>().tasks, rsp));
    return rsp;
}

PGetRedPoints::response GetRedPoints(const PGetRedPoints::request&, LocalServerCall& call) {
    PGetRedPoints::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<PlayerState>().redPoints);
    return rsp;
}

PCleanRedPoints::response CleanRedPoints(const PCleanRedPoints::request& req, LocalServerCall& call) {
    auto& marks = *call.state().Get<PlayerState>().redPoints;
    const int at = req.module() - 1;
    if (at >= 0 && at < static_cast<int>(marks.size()) && marks[at] && marks[at]->list() && req.list()) {
        auto& list = *marks[at]->list();
        for (std::int32_t id : *req.list()) std::erase(list, id);
    }
    PCleanRedPoints::response rsp;
    rsp.set_result(0);
    return rsp;
}

PGetLevelUpReward::response ClaimLevelReward(const PGetLevelUpReward::request&, LocalServerCall& call) {
    auto& st = call.state().Get<PlayerState>();
    auto& player = *call.state().player;
    PGetLevelUpReward::response rsp;
    const auto level = st.levels.find(player.level());
    if (level == st.levels.end() || level->second.reward == -1) {
        call.Fail(kLastLevel, "已达到最高等级");
        return rsp;
    }
    for (int id : level->second.tasks)
        if (const auto task = TaskOf(st, id); !task || task->state() == 0) {
            call.Fail(kGoalsOpen, "the level's goals are not all done");
            return rsp;
        }
    const auto paid = PayItems(call, TableRewardItems(st.rewards, level->second.reward));
    player.set_level(player.level() + 1);
    auto data = std::make_shared<PlayerData>();
    data->set_level(player.level());
    PushPlayerChange(call, data);
    auto next = std::make_shared<std::vector<std::shared_ptr<TaskCardData>>>();
    if (const auto to = st.levels.find(player.level()); to != st.levels.end())
        for (int id : to->second.tasks) {
            if (TaskOf(st, id)) continue;
            auto task = std::make_shared<TaskCardData>();
            task->set_id(id);
            task->set_state(0);
            st.tasks->push_back(task);
            next->push_back(task);
        }
    if (!next->empty()) {
        CompleteReachedResonance(call);
        PUpdateTaskCardData::request tasksPush;
        tasksPush.set_data(next);
        call.Push<PUpdateTaskCardData>(tasksPush);
    }
    rsp.set_result(0);
    rsp.set_data(paid);
    rsp.set_road_map(st.levelUpReward->road_map());
    return rsp;
}

PSetMainCharacter::response SetMainCharacter(const PSetMainCharacter::request& req, LocalServerCall& call) {
    PSetMainCharacter::response rsp;
    if (!CharacterOf(call.state(), req.chr())) {
        call.Fail(kNoSuchCharacter, "no such character");
        return rsp;
    }
    call.state().player->set_main_chr(req.chr());
    auto data = std::make_shared<PlayerData>();
    data->set_main_chr(req.chr());
    PushPlayerChange(call, data);
    rsp.set_result(0);
    return rsp;
}

PChangeMessageSkin::response ChangeMessageSkin(const PChangeMessageSkin::request& req, LocalServerCall& call) {
    PChangeMessageSkin::response rsp;
    auto& skins = *call.state().Get<PlayerState>().skins;
    if (std::none_of(skins.begin(), skins.end(), [&](const auto& s) { return s && s->id() == req.id(); })) {
        call.Fail(kNoSuchSkin, "no such skin");
        return rsp;
    }
    for (auto& s : skins)
        if (s) s->set_state(s->id() == req.id() ? 1 : 0);
    PUpdateMessageSkinData::request push;
    push.set_data(call.state().Get<PlayerState>().skins);
    call.Push<PUpdateMessageSkinData>(push);
    rsp.set_result(0);
    return rsp;
}

PCpPart::response BreakUp(const PCpPart::request& req, LocalServerCall& call) {
    PCpPart::response rsp;
    auto c = CharacterOf(call.state(), req.chr());
    if (!c) {
        call.Fail(kNoSuchCharacter, "no such character");
        return rsp;
    }
    c->set_cp_state(0);
    auto changed = std::make_shared<CharacterData>();
    changed->set_id(c->id());
    changed->set_cp_state(0);
    PushCharacterChange(call, changed);
    rsp.set_result(0);
    return rsp;
}

PChangeCpNickName::response ChangeCoupleNickname(const PChangeCpNickName::request& req, LocalServerCall& call) {
    PChangeCpNickName::response rsp;
    auto c = CharacterOf(call.state(), req.chr());
    if (!c) {
        call.Fail(kNoSuchCharacter, "no such character");
        return rsp;
    }
    auto& st = call.state().Get<PlayerState>();
    if (const int refused = NicknameRefusal(req.nick_name(), st.nameLimit)) {
        call.Fail(refused, "nickname refused");
        return rsp;
    }
    const std::int64_t now = call.now();
    if (const auto last = st.renamedAt.find(req.chr());
        last != st.renamedAt.end() && now - last->second < st.renameDays * kSecondsPerDay) {
        call.Fail(kRenamedTooSoon, "nickname changed too recently");
        return rsp;
    }
    st.renamedAt[req.chr()] = now;
    c->set_cp_nickname(req.nick_name());
    auto changed = std::make_shared<CharacterData>();
    changed->set_id(c->id());
    changed->set_cp_nickname(req.nick_name());
    PushCharacterChange(call, changed);
    rsp.set_result(0);
    return rsp;
}

PVerifyIdName::response VerifyIdName(const PVerifyIdName::request&, LocalServerCall& call) {
    call.state().player->set_id_verify_state(1);
    PVerifyIdName::response rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace PlayerRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Player, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::PlayerRules;

    auto& state = setup.state().Get<Rules::PlayerState>();
    state.skins = setup.LoadList<MessageSkinData>("Player/message_skins.json");
    state.tasks = setup.LoadList<TaskCardData>("Player/task_cards.json");
    state.redPoints = setup.LoadList<RedPointData>("Player/red_points.json");
    if (state.redPoints->size() > 28) setup.Fail("Player/red_points.json lists more than the 28 modules");
    state.levelUpReward = setup.LoadRecord<PGetLevelUpReward::response>("Player/level_up_reward.json");
    Norvane::ReadGoalLevels(setup, state);
    Norvane::ReadChatSkinItems(setup, state.rewards);
    state.nameLimit = Norvane::LoadNicknameLimit(setup);
    Norvane::ReadGoals(setup, state);
    state.renameDays = Norvane::ClientConstant(Norvane::LoadClientTable<Norvane::ConstData>(setup), Norvane::ConstantRows::kCoupleNicknameDays);
    Norvane::ReadEnergyRule(setup);
    setup.Keep<Rules::PlayerState>([](Norvane::KeptFields& kept, Rules::PlayerState& s) {
        kept("skins", s.skins)("tasks", s.tasks)("red_points", s.redPoints)("goal_progress", s.progress)(
            "renamed_at", s.renamedAt);
    });

    setup.AsTimeGoes(&Norvane::RecoverEnergy);
    setup.Handle<PGetMessageSkins>(&Rules::GetMessageSkins);
    setup.Handle<PGetTaskCardDatas>(&Rules::GetTaskCards);
    setup.Handle<PGetRedPoints>(&Rules::GetRedPoints);
    setup.Handle<PCleanRedPoints>(&Rules::CleanRedPoints);
    setup.Handle<PGetLevelUpReward>(&Rules::ClaimLevelReward);
    setup.Handle<PSetMainCharacter>(&Rules::SetMainCharacter);
    setup.Handle<PChangeMessageSkin>(&Rules::ChangeMessageSkin);
    setup.Handle<PCpPart>(&Rules::BreakUp);
    setup.Handle<PChangeCpNickName>(&Rules::ChangeCoupleNickname);
    setup.Handle<PVerifyIdName>(&Rules::VerifyIdName);
}
