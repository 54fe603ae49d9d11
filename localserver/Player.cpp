// The local server's side of the player's profile: the chat skins, the goal board's task cards
// and the server's new marks (red points), the player-level requests (main character, chat
// skin, couple break-up and nickname, real-name check) and the level-up reward of the goal board.
// Changes come back as the pushes a real server sends.
//
// Data: Player/message_skins.json (a list of MessageSkinData), Player/task_cards.json (a list of
// TaskCardData), Player/red_points.json (a list of RedPointData, entry n for module n + 1),
// Player/level_up_reward.json (the PGetLevelUpReward reply: the items and the road-map nodes a
// level-up gives), Player/next_level_tasks.json (the TaskCardData of the next level's goals),
// Player/energy.json ({"recover_seconds", "recover_points"}: how energy recovers).
//
// Energy below its maximum recovers with the server's time: recover_points every
// recover_seconds, up to max_hp; next_coverty_hp holds the time of the next step (0 at the
// maximum), and each step is pushed as a profile update.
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

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {
namespace {

using namespace SprotoType;

struct PlayerState {
    int nameLimit = 0;
    sproto::RecordList<MessageSkinData> skins;
    sproto::RecordList<TaskCardData> tasks;
    sproto::RecordList<RedPointData> redPoints;  // entry n: module n + 1
    std::shared_ptr<PGetLevelUpReward::response> levelUpReward;
    sproto::RecordList<TaskCardData> nextLevelTasks;  // handed out with the first level-up
};

constexpr int kNoSuchCharacter = 1;
constexpr int kNoSuchSkin = 2;
constexpr int kGoalsOpen = 3;

std::shared_ptr<CharacterData> CharacterOf(LocalServerState& state, int id) {
    if (const auto& chars = state.player->characters())
        for (const auto& c : *chars)
            if (c && c->id() == id) return c;
    return nullptr;
}

// How energy recovers (Player/energy.json).
struct EnergyRule {
    int seconds = 0;
    int points = 0;
};

EnergyRule ReadEnergyRule(LocalServerSetup& setup) {
    const nlohmann::json doc = nlohmann::json::parse(setup.LoadText("Player/energy.json"), nullptr, false);
    EnergyRule rule;
    if (doc.is_object()) {
        rule.seconds = doc.value("recover_seconds", 0);
        rule.points = doc.value("recover_points", 0);
    }
    if (rule.seconds < 1 || rule.points < 1) setup.Fail("Player/energy.json needs recover_seconds and recover_points above 0");
    return rule;
}

// Brings the energy up to the call's time; pushes what changed.
void RecoverEnergy(LocalServerCall& call, const EnergyRule& rule) {
    PlayerData& player = *call.state().player;
    const std::int64_t now = call.now();
    std::int64_t next = player.next_coverty_hp();
    if (player.cur_hp() >= player.max_hp()) {
        if (next != 0) player.set_next_coverty_hp(0);
        return;
    }
    if (next <= 0) {
        // Spent since the last look: the wait for the first point starts now.
        player.set_next_coverty_hp(static_cast<std::int32_t>(now + rule.seconds));
        return;
    }
    if (now < next) return;
    const std::int64_t steps = 1 + (now - next) / rule.seconds;
    const std::int64_t gained = std::min<std::int64_t>(steps * rule.points, player.max_hp() - player.cur_hp());
    player.set_cur_hp(static_cast<std::int32_t>(player.cur_hp() + gained));
    player.set_next_coverty_hp(player.cur_hp() >= player.max_hp() ? 0 : static_cast<std::int32_t>(next + steps * rule.seconds));
    auto changed = std::make_shared<PlayerData>();
    changed->set_cur_hp(player.cur_hp());
    changed->set_next_coverty_hp(player.next_coverty_hp());
    PUpdatePlayerData::request push;
    push.set_data(changed);
    call.Push<PUpdatePlayerData>(push);
}

// A profile push carrying one changed character (only the fields given).
void PushCharacter(LocalServerCall& call, std::shared_ptr<CharacterData> changed) {
    auto data = std::make_shared<PlayerData>();
    data->set_characters(std::make_shared<std::vector<std::shared_ptr<CharacterData>>>(1, std::move(changed)));
    PUpdatePlayerData::request push;
    push.set_data(data);
    call.Push<PUpdatePlayerData>(push);
}

}  // namespace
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
    state.nextLevelTasks = setup.LoadList<TaskCardData>("Player/next_level_tasks.json");
    state.nameLimit = Norvane::LoadNicknameLimit(setup);
    setup.AsTimeGoes([rule = Norvane::ReadEnergyRule(setup)](LocalServerCall& call) { Norvane::RecoverEnergy(call, rule); });
    setup.Keep<PlayerState>([](Norvane::KeptFields& kept, PlayerState& s) {
        kept("skins", s.skins)("tasks", s.tasks)("red_points", s.redPoints)("next_level_tasks", s.nextLevelTasks);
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

    // The level's goals are all done: the level rises, the reward goes into the bag and the next
    // level's goals arrive; the reply names the items and the road-map nodes the level unlocks.
    setup.Handle<PGetLevelUpReward>([](const PGetLevelUpReward::request&, LocalServerCall& call) {
        auto& st = call.state().Get<PlayerState>();
        PGetLevelUpReward::response rsp;
        for (const auto& task : *st.tasks) {
            if (task && task->state() == 0) {
                call.Fail(Norvane::kGoalsOpen, "the level's goals are not all done");
                return rsp;
            }
        }
        auto& player = *call.state().player;
        player.set_level(player.level() + 1);
        Norvane::PayItems(call, st.levelUpReward->data());
        auto data = std::make_shared<PlayerData>();
        data->set_level(player.level());
        PUpdatePlayerData::request levelPush;
        levelPush.set_data(data);
        call.Push<PUpdatePlayerData>(levelPush);
        if (!st.nextLevelTasks->empty()) {
            for (const auto& task : *st.nextLevelTasks) st.tasks->push_back(task);
            PUpdateTaskCardData::request tasksPush;
            tasksPush.set_data(st.nextLevelTasks);
            call.Push<PUpdateTaskCardData>(tasksPush);
            st.nextLevelTasks = std::make_shared<std::vector<std::shared_ptr<TaskCardData>>>();
        }
        rsp = *st.levelUpReward;
        rsp.set_result(0);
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
        if (const int refused = Norvane::NicknameRefusal(req.nick_name(), call.state().Get<PlayerState>().nameLimit)) {
            call.Fail(refused, "nickname refused");
            return rsp;
        }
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
