// The secrets tables: table order and empty answers of GetTask, the first of duplicated ids, the
// location catalogue's sprites; and the shipped sample content: both tables load, every location
// has its texts, every task's reward row exists and the milestones pair up.
#include "engine/Application.h"
#include "engine/Log.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsItem.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "festivals/secrets/ActivitySecretsTaskModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Gives a test tables of its own, written into the content folder of the test world.
class SecretsTablesTest : public testkit::WorldTest {
protected:
    // The rows are JSON objects joined by commas, without the outer brackets, which are added
    // here. The test below writes both tables before it first asks a model for a row.
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

// Leaves the rows in the order given, because GetTask is checked for table order.
std::vector<int> Ids(const std::vector<ActivitySecretsTask>& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r.id);
    return ids;
}

TEST_F(SecretsTablesTest, GetTaskKeepsTableOrderAndTheFirstOfADuplicatedIdWins) {
    // Ids 30, 10 and 20 are out of numeric order, so sorting by id would show. Id 5 drops out by
    // its subType and the second 30 by its type; that second row carries the value 99, so a lookup
    // that let the last duplicate win would return 99 instead of 3.
    Write("ActivitySecretsTaskTable",
          R"({"id":30,"type":2,"subType":1,"value":3},{"id":10,"type":2,"subType":1},{"id":5,"type":2,"subType":2},)"
          R"({"id":20,"type":2,"subType":1},{"id":30,"type":1,"value":99})");
    Write("ActivitySecretsNewsTable", R"({"id":1001,"posDesc":"first"},{"id":1001,"posDesc":"second"})");
    const auto& tasks = ActivitySecretsTaskModel::Instance();
    EXPECT_EQ(Ids(tasks.GetTask(2, 1)), (std::vector<int>{30, 10, 20}));
    // A pair that matches no row gives an empty list, not an error.
    EXPECT_TRUE(tasks.GetTask(7, 7).empty());
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(tasks.GetActivitySecretsTaskById(30), nullptr);
    EXPECT_EQ(tasks.GetActivitySecretsTaskById(30)->value, 3);
    EXPECT_EQ(tasks.GetActivitySecretsTaskById(31), nullptr);
    EXPECT_EQ(ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(1001)->posDesc, "first");
    EXPECT_EQ(ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(1010), nullptr);

    // The row and the detail panel name their title sprites differently, "_txt_" against
    // "_titletxt_", so each mapping is checked on its own class.
    EXPECT_EQ(ActivitySecretsItem::TitleSprite(1003), "ActivitySecrets_txt_closedforest");
    EXPECT_EQ(ActivitySecretsDetailPanel::TitleSprite(1009), "ActivitySecrets_titletxt_restaurant");
    EXPECT_EQ(ActivitySecretsItem::TitleSprite(1010), "");
}

class SecretsBundledContentTest : public testkit::WorldTest {
protected:
    // Points the content path at the shipped content, so the models below read the real tables
    // instead of rows written by a test.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(SecretsBundledContentTest, TheTablesLoadAndEveryLocationRewardAndTextExists) {
    const auto& tasks = ActivitySecretsTaskModel::Instance();
    EXPECT_EQ(tasks.Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivitySecretsNewsModel::Instance().Status(), LoadStatus::Loaded);
    // Covers the nine location ids, 1001 to 1009; the id is printed on failure to show which row
    // is at fault.
    for (int id = 1001; id <= 1009; ++id) {
        const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(id);
        ASSERT_NE(news, nullptr) << id;
        EXPECT_FALSE(news->info_1.empty() || news->info_2.empty() || news->newsDesc.empty() || news->answerDesc.empty()) << id;
    }
    for (const ActivitySecretsTask& row : tasks.Rows()) {
        const auto items = RewardModel::Instance().ConvertToItem(row.reward);
        // An empty reward must fail here, because the loop after it would have nothing to check
        // and would pass.
        ASSERT_FALSE(items.empty()) << row.id;
        for (const auto& item : items) EXPECT_TRUE(ItemModel::Instance().GetItemById(item.item_id)) << row.id << " " << item.item_id;
    }
    // The milestone screen puts one collect and one reveal milestone in each row by position, so
    // the two lists must be equally long. The next line rules out 0 against 0, which would also
    // count as equal.
    EXPECT_EQ(tasks.GetTask(2, 1).size(), tasks.GetTask(2, 2).size());
    EXPECT_FALSE(tasks.GetTask(2, 1).empty());
    for (int doc : {327, 1810, 1811, 1812, 1813, 1814, 6531}) EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    // Stands last so that it covers what the loads and lookups above have logged. The message
    // after << is built only on failure, when the log has at least one entry, so front() has
    // something to return.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
