/*
 * Checks the goal board's level and task tables and the badge table, first with small rows written
 * by the test, then with the sample content. The written tables pin down how task lists are parsed
 * and how a missing row differs from an empty list. The bundled tables are checked for references
 * from one row to another that lead nowhere.
 */
#include "core/services/ProxyManager.h"
#include "player/RedPointModel.h"
#include "player/TaskCardModel.h"
#include "player/TaskLevelModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <algorithm>

namespace Norvane {
namespace {

class GoalTablesTest : public TablesTest {};

// In "101;-1;;x;0;102" the -1, the empty piece, the x and the 0 are dropped, which leaves 101 and
// 102. In " 201 ; 202;2x" the spaces are ignored and 2x is refused as a whole, not read as 2.
TEST_F(GoalTablesTest, LevelTasksSkipWhatIsNoTaskAndMissingLevelsHaveNone) {
    WriteTable("TaskLevelTable", R"({"id":1,"level":1,"taskList":"101;-1;;x;0;102","reward":7},
                                     {"id":3,"level":3,"taskList":"-1","reward":-1},
                                     {"id":2,"level":2,"taskList":" 201 ; 202;2x","reward":8})");
    WriteTable("TaskCardTable", R"({"id":101,"roleId":2,"desc":"long","desc_short":"short","gotoTarget":31002})");
    const TaskLevelModel& levels = TaskLevelModel::Instance();
    ASSERT_NE(levels.GetLevelTasks(1), nullptr);
    EXPECT_EQ(*levels.GetLevelTasks(1), (std::vector<int>{101, 102}));
    EXPECT_EQ(*levels.GetLevelTasks(2), (std::vector<int>{201, 202}));
    ASSERT_NE(levels.GetLevelTasks(3), nullptr);
    EXPECT_TRUE(levels.GetLevelTasks(3)->empty()) << "a level without tasks has an empty list";
    EXPECT_EQ(levels.GetLevelTasks(4), nullptr) << "no row: none, not an empty list";
    // The row of level 3 stands before that of level 2, so the highest level cannot simply be
    // taken from the last row.
    EXPECT_EQ(levels.GetMaxLevel(), 3);
    EXPECT_EQ(levels.GetTaskLevelById(2)->reward, 8);

    const TaskCard* card = TaskCardModel::Instance().GetTaskCardById(101);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->desc_short, "short");
    EXPECT_EQ(TaskCardModel::Instance().GetTaskCardById(102), nullptr);
}

TEST_F(GoalTablesTest, AnEmptyOrMissingLevelTableHasLevelZero) {
    EXPECT_EQ(TaskLevelModel::Instance().GetMaxLevel(), 0);
    // The model was already asked once without a table, so the registry is reset before the empty
    // one is written.
    TableRegistry::ResetAll();
    WriteTable("TaskLevelTable", "");
    EXPECT_EQ(TaskLevelModel::Instance().GetMaxLevel(), 0);
    EXPECT_EQ(TaskLevelModel::Instance().GetLevelTasks(0), nullptr);
}

// The sample content shipped for the main program.
class PlayerBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Set after the base SetUp, so the bundled folder is the path in force when the test body
        // first asks for a table.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

TEST_F(PlayerBundledContentTest, GoalAndBadgeTablesLoadAndTheirReferencesResolve) {
    const TaskLevelModel& levels = TaskLevelModel::Instance();
    const TaskCardModel& cards = TaskCardModel::Instance();
    const RedPointModel& badges = RedPointModel::Instance();
    for (LoadStatus s : {levels.Status(), cards.Status(), badges.Status()}) EXPECT_EQ(s, LoadStatus::Loaded);
    ASSERT_FALSE(levels.Rows().empty());
    ASSERT_FALSE(cards.Rows().empty());
    ASSERT_FALSE(badges.Rows().empty());
    EXPECT_TRUE(Engine::Log::Captured().empty());

    for (const TaskLevel& row : levels.Rows()) {
        // InfoBarFacts::IsMaxLevel passes a level to GetTaskLevelById, which gives the right row
        // only while both numbers agree.
        EXPECT_EQ(row.id, row.level) << "the board finds a level's row by id";
        for (int task : *levels.GetLevelTasks(row.level)) EXPECT_TRUE(cards.GetTaskCardById(task)) << task;
        // A reward of -1 has to stand on the highest level and on no other: there is no further
        // level to be rewarded for.
        EXPECT_EQ(row.reward == -1, row.level == levels.GetMaxLevel()) << row.id;
    }
    for (const RedPoint& row : badges.Rows()) {
        // "NULL" and "-1" are accepted as naming no service; other names must occur in
        // ServiceOrder.
        const bool service = row.proxy == "NULL" || row.proxy == "-1" ||
                             std::count(ProxyManager::ServiceOrder.begin(), ProxyManager::ServiceOrder.end(), row.proxy);
        EXPECT_TRUE(service) << row.id << " " << row.proxy;
        for (int child : RedPointModel::ChildIds(row)) {
            if (child == -1) continue;
            EXPECT_TRUE(badges.GetRedPointById(child)) << row.id << " -> " << child;
        }
        EXPECT_FALSE(badges.GetChild({row.id}).empty());
    }
    // The log is checked again because the GetChild calls above ran after the first check.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << "no child list leads back to itself";
}

}  // namespace
}  // namespace Norvane
