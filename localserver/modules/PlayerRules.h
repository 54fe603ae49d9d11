#pragma once
// The player module's rules (localserver/modules/Player.cpp), by name: the chat skins, the goal board's
// task cards and its level-up reward, the server's new marks (red points), and the player-level
// requests (main character, chat skin, couple break-up and nickname, real-name check). The goals
// count the deeds the modules report (CountGoal, ReachGoal, by GoalCounts.h's table of deeds);
// energy recovers by the ledger's RecoverEnergy.
#include "localserver/GoalCounts.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeMessageSkin.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PCpPart.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetRedPoints.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PSetMainCharacter.h"
#include "protocol/SprotoType/PVerifyIdName.h"
#include "protocol/SprotoType/RedPointData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/RewardModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Norvane::PlayerRules {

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
    sproto::RecordList<SprotoType::MessageSkinData> skins;
    sproto::RecordList<SprotoType::TaskCardData> tasks;
    sproto::RecordList<SprotoType::RedPointData> redPoints;  // entry n: module n + 1
    std::shared_ptr<SprotoType::PGetLevelUpReward::response> levelUpReward;
    std::map<int, GoalLevel> levels;  // by level
    std::vector<Reward> rewards;
    std::map<int, Goal> goals;              // by task id
    std::map<int, int> progress;            // acts counted so far, by task id
    std::int64_t renameDays = 0;            // the days between two couple nicknames of a character
    std::map<int, std::int64_t> renamedAt;  // character -> when its couple nickname last changed
};

constexpr int kNoSuchCharacter = 1;
constexpr int kNoSuchSkin = 2;
constexpr int kGoalsOpen = 3;
constexpr int kLastLevel = 4;
// The ErrorCode row of a couple nickname changed again too soon.
constexpr int kRenamedTooSoon = 155;

SprotoType::PGetMessageSkins::response GetMessageSkins(const SprotoType::PGetMessageSkins::request&, LocalServerCall& call);
SprotoType::PGetTaskCardDatas::response GetTaskCards(const SprotoType::PGetTaskCardDatas::request&, LocalServerCall& call);
SprotoType::PGetRedPoints::response GetRedPoints(const SprotoType::PGetRedPoints::request&, LocalServerCall& call);
// The marks the player has looked at are dropped.
SprotoType::PCleanRedPoints::response CleanRedPoints(const SprotoType::PCleanRedPoints::request& req, LocalServerCall& call);
// The level's goals all done: its reward paid, the level one higher and the next level's goals
// handed out; refused at the last level and while a goal is open.
SprotoType::PGetLevelUpReward::response ClaimLevelReward(const SprotoType::PGetLevelUpReward::request&, LocalServerCall& call);
SprotoType::PSetMainCharacter::response SetMainCharacter(const SprotoType::PSetMainCharacter::request& req, LocalServerCall& call);
// The skin put to use is the one in state 1; the others held go back to 0.
SprotoType::PChangeMessageSkin::response ChangeMessageSkin(const SprotoType::PChangeMessageSkin::request& req, LocalServerCall& call);
// A couple's break-up: the character's cp_state 0.
SprotoType::PCpPart::response BreakUp(const SprotoType::PCpPart::request& req, LocalServerCall& call);
// A couple nickname by the nickname rule, once in the days of the constant 7003 per character.
SprotoType::PChangeCpNickName::response ChangeCoupleNickname(const SprotoType::PChangeCpNickName::request& req,
                                                             LocalServerCall& call);
// The local server takes every real-name check as passed.
SprotoType::PVerifyIdName::response VerifyIdName(const SprotoType::PVerifyIdName::request&, LocalServerCall& call);

}  // namespace Norvane::PlayerRules
