#pragma once
// What the information bars along the top of the screens show of the player: the record (name,
// head, level, gold and diamonds), the head's badge and the goal card of the player's level.
// Provided by the player feature.
#include "core/ports/Ports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {

// The player's record as the bars show it.
struct InfoBarPlayer {
    std::int64_t gold = 0;
    std::int64_t diamond = 0;
    int headId = 0;
    std::string nickName;
    int level = 0;
    std::string openId;
};

class InfoBarFacts {
public:
    static constexpr PortInfo port{"InfoBarFacts", "player", PortNeed::Required, {}};
    virtual ~InfoBarFacts() = default;
    // The player's record; none before the login brought it.
    virtual std::optional<InfoBarPlayer> Player() = 0;
    // The picture name of a head's icon; none when its icon or texture row is missing.
    virtual std::optional<std::string> HeadPicName(int headId) = 0;
    // Whether the red-point module shows a badge.
    virtual bool CheckRedPoint(int module) = 0;
    // Whether the task records have arrived (the goal shows nothing before).
    virtual bool HasTaskRecords() = 0;
    // The tasks of a level (none for a level without a row).
    virtual std::vector<int> LevelTasks(int level) = 0;
    // Whether every goal of the player's level is done.
    virtual bool IsGoalAllClear() = 0;
    // The state of a task's record; none without a record of that task.
    virtual std::optional<int> TaskState(int taskId) = 0;
    // Whether the level's row is the table's highest level; none without a row.
    virtual std::optional<bool> IsMaxLevel(int level) = 0;
    // The short description of a task; none without a row.
    virtual std::optional<std::string> TaskDescShort(int taskId) = 0;
};

}  // namespace Norvane
