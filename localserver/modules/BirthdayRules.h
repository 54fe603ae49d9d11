#pragma once
// The birthday module's rules (localserver/modules/Birthday.cpp): each event's task chain and the states
// of its tasks; its state and one named function per request and listener, so that a test
// reaches each rule by name.
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetActivityBirthdayTaskData.h"
#include "protocol/SprotoType/PGetBirthdayTaskReward.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Norvane::BirthdayRules {

constexpr int kDialogue = 1;
constexpr int kHandIn = 2;
// Error codes of this server (answered with their text).
constexpr int kNoSuchEvent = 1201;
constexpr int kNoSuchTask = 1202;
constexpr int kNotDone = 1203;

// A task of a chain: a dialogue task's dialogues, a hand-in task's items, what it pays.
struct Task {
    int id = 0;
    int type = 0;
    std::vector<int> dialogues;
    ItemList items, loverItems;
    std::vector<std::pair<int, int>> cost;  // item id, count
};

struct BirthdayState {
    std::map<int, std::vector<Task>> chains;                             // by event
    std::map<int, std::shared_ptr<SprotoType::BirthdayTaskData>> records;  // by event
};

// The event's record; refused (kNoSuchEvent) for an event without one.
SprotoType::PGetActivityBirthdayTaskData::response GetEvent(const SprotoType::PGetActivityBirthdayTaskData::request& req,
                                                            LocalServerCall& call);
// Claims a done task (or a hand-in task whose items are held, and taken), pays it and opens the
// chain's next task.
SprotoType::PGetBirthdayTaskReward::response ClaimTask(const SprotoType::PGetBirthdayTaskReward::request& req, LocalServerCall& call);
// A finished dialogue that an open dialogue task asks for: the task is watched.
void WatchDialogue(LocalServerCall& call, const SprotoType::PFinishSPDialogs::request& report);

}  // namespace Norvane::BirthdayRules
