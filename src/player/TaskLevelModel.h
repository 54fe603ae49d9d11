#pragma once
// The player levels of the goal board: the tasks of each level, the reward for completing it and
// the values other features read per level (story-card level cap, deep-diving music).
#include "ui/resources/TableModel.h"

#include <map>
#include <optional>

namespace Norvane {

struct TaskLevel {
    int id = 0;  // equals `level`: the board looks a level's row up by id
    int level = 0;
    std::string taskList;  // task ids separated by ';'
    int reward = 0;        // Reward row for completing the level; -1 at the last level
    int cardLevel = 0;     // story-card level cap; negative: no cap
    int normalType1 = 0;
    int normalType2 = 0;
    int normalType3 = 0;
    int DiveBgmChr1 = 0;
    int DiveBgmChr2 = 0;
    int DiveBgmChr3 = 0;
    int DiveBgmChr4 = 0;
    int DiveOldBgmChr1 = 0;
    int DiveOldBgmChr2 = 0;
    int DiveOldBgmChr3 = 0;
    int DiveOldBgmChr4 = 0;
    bool skipBlock = false;  // the level's revealed cards hide their jump buttons
};
using TaskLevelTable = TableOf<TaskLevel>;
NORVANE_DECLARE_TABLE(TaskLevel);

class TaskLevelModel : public TableModel<TaskLevelModel, TaskLevel> {
public:
    const std::vector<TaskLevel>& GetTaskLevels() const { return Rows(); }
    const TaskLevel* GetTaskLevelById(int id) const { return FindById(id); }
    // The task ids of the level ("-1", empty pieces, pieces that are not integers and values
    // below 1 are left out), or none when no row has that level.
    const std::vector<int>* GetLevelTasks(int level) const;
    // The highest level of all rows; 0 for an empty table.
    int GetMaxLevel() const;

    // A task list as the rows spell it.
    static std::vector<int> ParseTaskList(std::string_view taskList);

private:
    const std::map<int, std::vector<int>>& LevelTasks() const;

    mutable std::optional<std::map<int, std::vector<int>>> levelTasks;
};

}  // namespace Norvane
