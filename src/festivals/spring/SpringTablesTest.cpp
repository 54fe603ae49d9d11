// The spring festival's tables and settings: first rows winning, the stage count, rows by type,
// the settings text with missing keys and in a wrong form; and the shipped sample content.
#include "engine/Application.h"
#include "engine/Log.h"
#include "festivals/spring/ActivityNewyearMonsterModel.h"
#include "festivals/spring/ActivityNewyearTaskModel.h"
#include "festivals/spring/SpringConstData.h"
#include "events/ActivityModel.h"
#include "tables/DocModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Lets a test write its own table files into the world's content folder. The tests here call Write
// before they first ask for a model's Instance().
class SpringTablesTest : public testkit::WorldTest {
protected:
    // Wraps the given rows in the TableData array, so callers pass only comma-separated objects,
    // and an empty string makes a table with no rows.
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

// Id 3 appears twice, with sort 3 and num 4, then with sort 9 and num 9. The lookup must answer
// num 4 while the largest sort must still be 9, so the second row is hidden from one query and
// counted by the other.
TEST_F(SpringTablesTest, StagesAnswerTheFirstRowOfAnIdAndTheLargestSort) {
    Write("ActivityNewyearMonsterTable",
          "{\"id\":3,\"sort\":3,\"num\":4},{\"id\":1,\"sort\":7,\"num\":2},{\"id\":2,\"sort\":-1},"
          "{\"id\":3,\"sort\":9,\"num\":9}");
    const auto& stages = ActivityNewyearMonsterModel::Instance();
    ASSERT_NE(stages.GetActivityNewyearMonsterById(3), nullptr);
    EXPECT_EQ(stages.GetActivityNewyearMonsterById(3)->num, 4) << "the earlier row of an id wins";
    EXPECT_EQ(stages.GetMaxLevel(), 9) << "every row counts for the largest sort";
    EXPECT_EQ(stages.GetActivityNewyearMonsterById(8), nullptr);
}

TEST_F(SpringTablesTest, MaxLevelOfAnEmptyTableIsZero) {
    Write("ActivityNewyearMonsterTable", "");
    EXPECT_EQ(ActivityNewyearMonsterModel::Instance().GetMaxLevel(), 0);
}

// With sorts of -3 and -5 the answer is -3. A search that started its maximum at 0 would wrongly
// give 0, the value kept for an empty table.
TEST_F(SpringTablesTest, MaxLevelOfAllNegativeSortsIsTheLargestOfThem) {
    Write("ActivityNewyearMonsterTable", "{\"id\":1,\"sort\":-3},{\"id\":2,\"sort\":-5}");
    EXPECT_EQ(ActivityNewyearMonsterModel::Instance().GetMaxLevel(), -3);
}

TEST_F(SpringTablesTest, TasksByTypeKeepFileOrderAndAreEmptyForAnUnknownType) {
    Write("ActivityNewyearTaskTable",
          "{\"id\":102,\"type\":1,\"name\":\"b\"},{\"id\":201,\"type\":2,\"lastStage\":true},"
          "{\"id\":101,\"type\":1,\"name\":\"a\",\"rewardDialogue\":7}");
    const auto& tasks = ActivityNewyearTaskModel::Instance();
    // Row 102 stands before 101 in the file, and a row of type 2 lies between them. Getting 102
    // first shows that the result is filtered but not sorted by id.
    auto mains = tasks.GetActivityNewyearTasksByType(1);
    ASSERT_EQ(mains.size(), 2u);
    EXPECT_EQ(mains[0].id, 102);
    EXPECT_EQ(mains[1].rewardDialogue, 7);
    EXPECT_TRUE(tasks.GetActivityNewyearTasksByType(6).empty());
    ASSERT_NE(tasks.GetActivityNewyearTaskById(201), nullptr);
    EXPECT_TRUE(tasks.GetActivityNewyearTaskById(201)->lastStage);
    EXPECT_EQ(tasks.GetActivityNewyearTaskById(102)->rewardDialogue, -1) << "a missing dialogue reads none";
}

TEST_F(SpringTablesTest, SettingsReadTheirKeysAndGiveZerosWithOneLogLineOtherwise) {
    // firstSP holds text where a number is expected and apPurchaseLim is left out. Both read 0,
    // and neither writes a log line, because the text as a whole is a valid object.
    SpringConstData s = SpringConstData::Parse("{\"apLim\":10,\"apRecoverNum\":1,\"apPurchaseCost\":50,"
                                               "\"apPurchaseNum\":5,\"firstSP\":\"x\"}");
    EXPECT_EQ(s.apLim, 10);
    EXPECT_EQ(s.apRecoverNum, 1);
    EXPECT_EQ(s.apPurchaseCost, 50);
    EXPECT_EQ(s.apPurchaseNum, 5);
    EXPECT_EQ(s.firstSP, 0) << "a value of another kind reads 0";
    EXPECT_EQ(s.apPurchaseLim, 0);
    EXPECT_TRUE(Engine::Log::Captured().empty());

    // The four forms are an empty text, plain text, an array where an object is needed, and an
    // object cut short.
    for (const char* bad : {"", "101;102", "[1,2]", "{\"apLim\":"}) {
        // Clearing in each round makes the size check below count the line of this one text and
        // not a running total.
        Engine::Log::ClearCaptured();
        SpringConstData z = SpringConstData::Parse(bad);
        EXPECT_EQ(z.apLim, 0) << bad;
        EXPECT_EQ(z.apPurchaseNum, 0) << bad;
        EXPECT_EQ(Engine::Log::Captured().size(), 1u) << bad;
    }
    Engine::Log::ClearCaptured();
}

// Runs against the content folder named at build time, so these checks fail when shipped tables
// change and not only when code does.
class SpringBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(SpringBundledContentTest, TheTablesLoadWithSevenStagesAndTheSettingsOfTheEvent) {
    EXPECT_EQ(ActivityNewyearMonsterModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityNewyearTaskModel::Instance().Status(), LoadStatus::Loaded);
    // Ids 1 to 7 must each have a row, and the largest sort must agree with them: the task panel
    // uses that sort as the number of beasts beaten once the stages are complete.
    for (int id = 1; id <= 7; ++id) EXPECT_NE(ActivityNewyearMonsterModel::Instance().GetActivityNewyearMonsterById(id), nullptr) << id;
    EXPECT_EQ(ActivityNewyearMonsterModel::Instance().GetMaxLevel(), 7);
    // Types 1 to 5 are the ones the task panel draws, so each needs at least one row.
    for (int type = 1; type <= 5; ++type)
        EXPECT_FALSE(ActivityNewyearTaskModel::Instance().GetActivityNewyearTasksByType(type).empty()) << type;
    SpringConstData s = SpringConstData::Load();
    EXPECT_EQ(s.apLim, 10);
    EXPECT_EQ(s.apPurchaseCost, 50);
    // Doc 344 is the notice that the task panel and its detail show when the festival has ended.
    for (int doc : {340, 341, 342, 343, 344, 20110, 20111, 20112, 20113, 20114, 20115, 20116, 20117, 20118, 20119, 20120})
        EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    // The streamed front() is evaluated only when the check fails, and then the log has at least
    // one entry.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
