/*
 * Answers which tasks belong to a player level and which level is the highest. The first
 * GetLevelTasks call parses the rows into a map that the model keeps, and later calls only search
 * it. The pointers handed out point into that map, so the model owns the lists.
 */
#include "player/TaskLevelModel.h"

#include "tables/TableText.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(TaskLevel, TaskLevelTable, id, level, taskList, reward, cardLevel, normalType1, normalType2,
                     normalType3, DiveBgmChr1, DiveBgmChr2, DiveBgmChr3, DiveBgmChr4, DiveOldBgmChr1, DiveOldBgmChr2,
                     DiveOldBgmChr3, DiveOldBgmChr4, skipBlock)

std::vector<int> TaskLevelModel::ParseTaskList(std::string_view taskList) {
    std::vector<int> ids = TableText::IdList(taskList, ';');
    // "3;-1;8" ends as {3, 8}: -1 parses as an integer and is dropped only here.
    std::erase_if(ids, [](int id) { return id < 1; });
    return ids;
}

const std::map<int, std::vector<int>>& TaskLevelModel::LevelTasks() const {
    if (!levelTasks) {
        levelTasks.emplace();
        // Levels are unique in the content; should one repeat, its first row counts.
        for (const TaskLevel& row : Rows()) levelTasks->try_emplace(row.level, ParseTaskList(row.taskList));
    }
    return *levelTasks;
}

const std::vector<int>* TaskLevelModel::GetLevelTasks(int level) const {
    const auto& tasks = LevelTasks();
    auto it = tasks.find(level);
    return it == tasks.end() ? nullptr : &it->second;
}

int TaskLevelModel::GetMaxLevel() const {
    if (Rows().empty()) return 0;
    // Starting from a real row instead of 0 keeps the answer right even if no level is positive.
    int highest = Rows().front().level;
    for (const TaskLevel& row : Rows()) highest = std::max(highest, row.level);
    return highest;
}

}  // namespace Norvane
