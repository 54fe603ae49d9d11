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
// Energy below its maximum recovers with the server's time: recover_points every
// recover_seconds, up to max_hp (the ledger's rule, PaidItems.h: next_coverty_hp holds the time of
// the next point, 0 at the maximum, and each point is pushed as a profile update).
#include "localserver/ClientTables.h"
#include "localserver/GoalCounts.h"
#include "localserver/LocalServerState.h"
#include "localserver/Nicknames.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeMessageSkin.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PCpPart.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetRedPoints.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PSetMainCharacter.h"
#include "protocol/SprotoType/PUpdateMessageSkinData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTaskCardData.h"
#include "protocol/SprotoType/PVerifyIdName.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/RedPointData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/TableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

// What a goal asks for (its TaskCard row): the kind of act, the character and the value.
struct Goal {
    GoalKind kind = GoalKind::Chat;
    int chr = 0;
    int value = 1;
};

// A level of the goal board (TaskLevel row): its goals and the Reward row its claim pays (-1 at
// the last level).
struct GoalLevel {
    std::vector<int> tasks;
    int reward = -1;
};

struct PlayerState {
    int nameLimit = 0;
    sproto::RecordList<MessageSkinData> skins;
    sproto::RecordList<TaskCardData> tasks;
    sproto::RecordList<RedPointData> redPoints;  // entry n: module n + 1
    std::shared_ptr<PGetLevelUpReward::response> levelUpReward;
    std::map<int, GoalLevel> levels;  // by level
    std::vector<Reward> rewards;
    std::map<int, Goal> goals;             // by task id
    std::map<int, int> progress;           // acts counted so far, by task id
    std::int64_t renameDays = 0;           // the days between two couple nicknames of a character
    std::map<int, std::int64_t> renamedAt;  // character -> when its couple nickname last changed
};

constexpr int kNoSuchCharacter = 1;
constexpr int kNoSuchSkin = 2;
constexpr int kGoalsOpen = 3;
constexpr int kLastLevel = 4;
// The ErrorCode row of a couple nickname changed again too soon.
constexpr int kRenamedTooSoon = 155;
constexpr int kRenameDaysConstant = 7003;
constexpr std::int64_t kSecondsPerDay = 86400;

void ReadGoalLevels(LocalServerSetup& setup, PlayerState& state) {
    for (const auto& row : ClientTableRows(setup, "TaskLevelTable"))
        state.levels[row.value("level", 0)] = {TableText::IdList(row.value("taskList", std::string())), row.value("reward", -1)};
    state.rewards = LoadClientTable<Reward>(setup);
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

// A profile push carrying one changed character (only the fields given).
void PushCharacter(LocalServerCall& call, std::shared_ptr<CharacterData> changed) {
    auto data = std::make_shared<PlayerData>();
    data->set_characters(std::make_shared<std::vector<std::shared_ptr<CharacterData>>>(1, std::move(changed)));
    PUpdatePlayerData::request push;
    push.set_data(data);
    call.Push<PUpdatePlayerData>(push);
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
    PUpdateTaskCardData::request changed;
    changed.set_data(completed);
    call.Push<PUpdateTaskCardData>(changed);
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

void CountGoal(LocalServerCall& call, GoalKind kind, int chr) {
    Complete(call, kind, chr, true, [&call](const Goal& goal, int task) {
        return ++call.state().Get<PlayerState>().progress[task] >= goal.value;
    });
}

void ReachGoal(LocalServerCall& call, GoalKind kind, int chr, int value) {
    Complete(call, kind, chr, true, [value](const Goal& goal, int) { return value >= goal.value; });
}

}  // namespace Norvane

NORVANE_SERVER_MODULE(Player, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;
    using Norvane::PlayerState;

    auto& state = setup.state().Get<PlayerState>();
    state.skins = setup.LoadList<MessageSkinData>("Player/message_skins.json");
    state.tasks = setup.LoadList<TaskCardData>("Player/task_cards.json");
    state.redPoints = setup.LoadList<RedPointData>("Player/red_points.json");
    if (state.redPoints->size() > 28) setup.Fail("Player/red_points.json lists more than the 28 modules");
    state.levelUpReward = setup.LoadRecord<PGetLevelUpReward::response>("Player/level_up_reward.json");
    Norvane::ReadGoalLevels(setup, state);
    state.nameLimit = Norvane::LoadNicknameLimit(setup);
    Norvane::ReadGoals(setup, state);
    state.renameDays = Norvane::ClientConstant(Norvane::LoadClientTable<Norvane::ConstData>(setup), Norvane::kRenameDaysConstant);
    Norvane::ReadEnergyRule(setup);
    setup.AsTimeGoes([](LocalServerCall& call) { Norvane::RecoverEnergy(call); });
    setup.Keep<PlayerState>([](Norvane::KeptFields& kept, PlayerState& s) {
        kept("skins", s.skins)("tasks", s.tasks)("red_points", s.redPoints)("goal_progress", s.progress)(
            "renamed_at", s.renamedAt);
    });

    setup.Handle<PGetMessageSkins>([](const PGetMessageSkins::request&, LocalServerCall& call) {
        PGetMessageSkins::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<PlayerState>().skins);
        return rsp;
    });
    setup.Handle<PGetTaskCardDatas>([](const PGetTaskCardDatas::request&, LocalServerCall& call) {
        PGetTaskCardDatas::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<PlayerState>().tasks);
        return rsp;
    });
    setup.Handle<PGetRedPoints>([](const PGetRedPoints::request&, LocalServerCall& call) {
        PGetRedPoints::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<PlayerState>().redPoints);
        return rsp;
    });
    // The marks the player has looked at are dropped.
    setup.Handle<PCleanRedPoints>([](const PCleanRedPoints::request& req, LocalServerCall& call) {
        auto& marks = *call.state().Get<PlayerState>().redPoints;
        const int at = req.module() - 1;
        if (at >= 0 && at < static_cast<int>(marks.size()) && marks[at] && marks[at]->list() && req.list()) {
            auto& list = *marks[at]->list();
            for (std::int32_t id : *req.list()) std::erase(list, id);
        }
        PCleanRedPoints::response rsp;
        rsp.set_result(0);
        return rsp;
    });

    // The level's goals are all done: the level's reward goes into the bag, the level rises and
    // the next level's goals arrive; the reply names the items and the road-map nodes it opens.
    setup.Handle<PGetLevelUpReward>([](const PGetLevelUpReward::request&, LocalServerCall& call) {
        auto& st = call.state().Get<PlayerState>();
        auto& player = *call.state().player;
        PGetLevelUpReward::response rsp;
        const auto level = st.levels.find(player.level());
        if (level == st.levels.end() || level->second.reward == -1) {
            call.Fail(Norvane::kLastLevel, "已达到最高等级");
            return rsp;
        }
        for (int id : level->second.tasks)
            if (const auto task = Norvane::TaskOf(st, id); !task || task->state() == 0) {
                call.Fail(Norvane::kGoalsOpen, "the level's goals are not all done");
                return rsp;
            }
        const auto paid = Norvane::PayItems(call, Norvane::TableRewardItems(st.rewards, level->second.reward));
        player.set_level(player.level() + 1);
        auto data = std::make_shared<PlayerData>();
        data->set_level(player.level());
        PUpdatePlayerData::request levelPush;
        levelPush.set_data(data);
        call.Push<PUpdatePlayerData>(levelPush);
        auto next = std::make_shared<std::vector<std::shared_ptr<TaskCardData>>>();
        if (const auto to = st.levels.find(player.level()); to != st.levels.end())
            for (int id : to->second.tasks) {
                if (Norvane::TaskOf(st, id)) continue;
                auto task = std::make_shared<TaskCardData>();
                task->set_id(id);
                task->set_state(0);
                st.tasks->push_back(task);
                next->push_back(task);
            }
        if (!next->empty()) {
            Norvane::CompleteReachedResonance(call);
            PUpdateTaskCardData::request tasksPush;
            tasksPush.set_data(next);
            call.Push<PUpdateTaskCardData>(tasksPush);
        }
        rsp.set_result(0);
        rsp.set_data(paid);
        rsp.set_road_map(st.levelUpReward->road_map());
        return rsp;
    });
    setup.Handle<PSetMainCharacter>([](const PSetMainCharacter::request& req, LocalServerCall& call) {
        PSetMainCharacter::response rsp;
        if (!Norvane::CharacterOf(call.state(), req.chr())) {
            call.Fail(Norvane::kNoSuchCharacter, "no such character");
            return rsp;
        }
        call.state().player->set_main_chr(req.chr());
        auto data = std::make_shared<PlayerData>();
        data->set_main_chr(req.chr());
        PUpdatePlayerData::request push;
        push.set_data(data);
        call.Push<PUpdatePlayerData>(push);
        rsp.set_result(0);
        return rsp;
    });
    // The skin put to use is the one in state 1; the others held go back to 0.
    setup.Handle<PChangeMessageSkin>([](const PChangeMessageSkin::request& req, LocalServerCall& call) {
        PChangeMessageSkin::response rsp;
        auto& skins = *call.state().Get<PlayerState>().skins;
        if (std::none_of(skins.begin(), skins.end(), [&](const auto& s) { return s && s->id() == req.id(); })) {
            call.Fail(Norvane::kNoSuchSkin, "no such skin");
            return rsp;
        }
        for (auto& s : skins)
            if (s) s->set_state(s->id() == req.id() ? 1 : 0);
        PUpdateMessageSkinData::request push;
        push.set_data(call.state().Get<PlayerState>().skins);
        call.Push<PUpdateMessageSkinData>(push);
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PCpPart>([](const PCpPart::request& req, LocalServerCall& call) {
        PCpPart::response rsp;
        auto c = Norvane::CharacterOf(call.state(), req.chr());
        if (!c) {
            call.Fail(Norvane::kNoSuchCharacter, "no such character");
            return rsp;
        }
        c->set_cp_state(0);
        auto changed = std::make_shared<CharacterData>();
        changed->set_id(c->id());
        changed->set_cp_state(0);
        Norvane::PushCharacter(call, changed);
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PChangeCpNickName>([](const PChangeCpNickName::request& req, LocalServerCall& call) {
        PChangeCpNickName::response rsp;
        auto c = Norvane::CharacterOf(call.state(), req.chr());
        if (!c) {
            call.Fail(Norvane::kNoSuchCharacter, "no such character");
            return rsp;
        }
        auto& st = call.state().Get<PlayerState>();
        if (const int refused = Norvane::NicknameRefusal(req.nick_name(), st.nameLimit)) {
            call.Fail(refused, "nickname refused");
            return rsp;
        }
        const std::int64_t now = call.now();
        if (const auto last = st.renamedAt.find(req.chr());
            last != st.renamedAt.end() && now - last->second < st.renameDays * Norvane::kSecondsPerDay) {
            call.Fail(Norvane::kRenamedTooSoon, "nickname changed too recently");
            return rsp;
        }
        st.renamedAt[req.chr()] = now;
        c->set_cp_nickname(req.nick_name());
        auto changed = std::make_shared<CharacterData>();
        changed->set_id(c->id());
        changed->set_cp_nickname(req.nick_name());
        Norvane::PushCharacter(call, changed);
        rsp.set_result(0);
        return rsp;
    });
    // The local server takes every real-name check as passed.
    setup.Handle<PVerifyIdName>([](const PVerifyIdName::request&, LocalServerCall& call) {
        call.state().player->set_id_verify_state(1);
        PVerifyIdName::response rsp;
        rsp.set_result(0);
        return rsp;
    });
}
