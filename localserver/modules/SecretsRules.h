#pragma once
// The secrets event (16001) on the local server: the event record, today's exploration and its
// two clue tasks, the collection and the reveal of the nine locations, the key tasks, the
// milestones and the one-off share.
//
// Exploring (free while qt_day_num lasts, else for `price` diamonds while qt_day_buy_num lasts)
// needs no location for today and fewer than nine secrets; it picks the first location not yet
// explored (status 1) and gives today's clue tasks (idx 1 and 2). A claimed clue task pays its
// reward; both claimed make the location collectable (2). Collecting sets 3, counts the secret,
// and frees the day for the next exploration; revealing takes a key and sets 4, and the ninth
// reveal hands out the ending dialogue. Key tasks count the deeds their rows name (EventTasks.h:
// a date kept, a story read, a chat finished) up to their targets, where they can be claimed;
// a claim pays their keys into jm_count and their other items to the player. Milestones follow
// the collected and revealed counts. Every change pushes the record (20064). The introduction
// (firstSP) is handed out until the first exploration. PTestCompleteSecretsTask completes a task
// under way; the share of `shareId` advances the sharing clue task, a share of any other id is
// refused. A clue whose row of the client's ActivitySecretsTask table is the login ("今日登录游戏")
// is done as the day's clues are given, the player being in the game. Every day brings the
// sample's explorations again, free and paid (an exploration under way stays as it is).
//
// What a task asks and pays is its row of the client's ActivitySecretsTask table, which the
// event's screens show: the count it needs (value), the Reward row it pays (reward) and, for a
// key task, the deed it counts (taskType "date", "article" or "chat", a column the client does
// not read).
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivitySecrets.h"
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

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::SecretsRules {

// The item of a key in the tasks' rewards (counted in the record's jm_count, not the bag).
constexpr int kKeyItem = 99742014;

struct DayTaskRule {
    int id = 0;
    int idx = 0;
    int target = 1;
    bool share = false;
    bool login = false;  // "log in today": done as the day begins, the player being in the game
};

struct SecretsState {
    std::shared_ptr<SprotoType::ActivitySecrets> data;
    int price = 30;
    int endingSP = -1;
    int shareId = 0;
    std::vector<DayTaskRule> dayTasks;
    std::map<int, int> targets;               // task -> the count its row asks for
    std::map<int, ItemList> rewards;          // task -> what its row pays
    std::map<int, EventTaskKind> deeds;       // key task -> the deed its row counts
    int dailyFree = 0, dailyPaid = 0;         // the explorations every day starts with (the sample's)
};

// The rules file ({"price", "endingSP", "shareId", "dayTasks": [{"id", "idx", "share"}]}) and the
// client's task table into the state; false with the reason when the file is not so, or when a
// key task of the record names no deed that is counted.
bool ReadRules(LocalServerSetup& setup, const std::string& text, SecretsState& s, std::string& why);

// A new day: the day's explorations again, pushed.
void NewDay(LocalServerCall& call, int days);
// `count` deeds of that kind done (EventTasks.h): the key tasks under way that count it move on,
// up to their targets, where they can be claimed; the record is pushed when one moved.
void CountKeyTasks(LocalServerCall& call, EventTaskKind kind, int chr, int count);

SprotoType::PGetActivitySecretsData::response GetRecord(const SprotoType::PGetActivitySecretsData::request& req,
                                                        LocalServerCall& call);
// Refused while today has a location, with every secret collected, and without explorations
// left (or short of the price of a paid one).
SprotoType::PGetSecretsSiteData::response Explore(const SprotoType::PGetSecretsSiteData::request& req, LocalServerCall& call);
// Refused for a task of today not done, or not of today.
SprotoType::PGetDayTaskResult::response ClaimClue(const SprotoType::PGetDayTaskResult::request& req, LocalServerCall& call);
// Refused until today's location can be collected.
SprotoType::PCollectSecrets::response Collect(const SprotoType::PCollectSecrets::request& req, LocalServerCall& call);
// Refused for a secret not collected, or without a key.
SprotoType::PJMSecrets::response Reveal(const SprotoType::PJMSecrets::request& req, LocalServerCall& call);
// The claims of a collect milestone, a reveal milestone and a key task: refused for a task not
// done or not of the list.
SprotoType::PGetCollectTaskReward::response ClaimCollectMilestone(const SprotoType::PGetCollectTaskReward::request& req,
                                                                  LocalServerCall& call);
SprotoType::PGetSecretsJMReward::response ClaimRevealMilestone(const SprotoType::PGetSecretsJMReward::request& req,
                                                               LocalServerCall& call);
SprotoType::PGetLongJMTaskReward::response ClaimKeyTask(const SprotoType::PGetLongJMTaskReward::request& req,
                                                        LocalServerCall& call);
// Refused without a clue or key task of that id under way.
SprotoType::PTestCompleteSecretsTask::response CompleteTask(const SprotoType::PTestCompleteSecretsTask::request& req,
                                                            LocalServerCall& call);
// Refused for a share of another id.
SprotoType::PShareOnce::response CountShare(const SprotoType::PShareOnce::request& req, LocalServerCall& call);

}  // namespace Norvane::SecretsRules
