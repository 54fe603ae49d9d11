#include "rooms/CafeBGMModel.h"
#include "rooms/ChefTipModel.h"
#include "rooms/DonutMakingModel.h"
#include "rooms/DonutQuestModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class CafeTablesTest : public TablesTest {};

std::vector<int> Ids(const std::vector<const DonutMaking*>& rows) {
    std::vector<int> ids;
    for (const DonutMaking* row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(CafeTablesTest, LookupsKeepFileOrderAndTheFirstOfARepeatedId) {
    WriteTable("DonutMakingTable", R"({"id":1,"type":1,"subType":1},{"id":2,"type":1,"subType":2},
        {"id":3,"type":2,"subType":1},{"id":4,"type":2,"subType":2},{"id":5,"type":2,"subType":1},
        {"id":1,"type":3,"subType":9})");
    const DonutMakingModel& making = DonutMakingModel::Instance();
    EXPECT_EQ(Ids(making.GetMakingsByStep(1, 5)), Ids(making.GetMakingsByStep(1, 1)));
    EXPECT_EQ(Ids(making.GetMakingsByStep(1, 5)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(making.GetMakingsByStep(2, 1)), (std::vector<int>{3, 5}));
    ASSERT_NE(making.GetFoodByType(2, 1), nullptr);
    EXPECT_EQ(making.GetFoodByType(2, 1)->id, 3);
    EXPECT_EQ(making.GetFoodByType(2, 7), nullptr);
    EXPECT_EQ(making.GetDonutMakingById(1)->type, 1) << "the earlier row of id 1";

    WriteTable("CafeBGMTable", R"({"id":1,"name":"a","bgmId":1001},{"id":2,"name":"b","bgmId":1002})");
    std::vector<CafeBGM> songs = CafeBGMModel::Instance().GetAllCoffeeBGM();
    ASSERT_EQ(songs.size(), 2u);
    songs.clear();  // the caller's copy
    EXPECT_EQ(CafeBGMModel::Instance().GetAllCoffeeBGM().size(), 2u);
    EXPECT_EQ(CafeBGMModel::Instance().GetCafeBGMById(2)->bgmId, 1002);

    WriteTable("ChefTipTable", R"({"id":1,"content":"only tip"})");
    EXPECT_EQ(ChefTipModel::Instance().GetRandomTips(), "only tip");
    WriteTable("DonutQuestTable", R"({"id":7,"chr":2,"SPDlgGood":"1;2"})");
    EXPECT_EQ(DonutQuestModel::Instance().GetDonutQuestById(7)->SPDlgGood, "1;2");
}

TEST_F(CafeTablesTest, EmptyTablesAnswerNothing) {
    for (const char* table : {"CafeBGMTable", "ChefTipTable", "DonutMakingTable", "DonutQuestTable"})
        WriteTable(table, "");
    EXPECT_EQ(CafeBGMModel::Instance().GetCafeBGMById(1), nullptr);
    EXPECT_TRUE(CafeBGMModel::Instance().GetAllCoffeeBGM().empty());
    EXPECT_EQ(ChefTipModel::Instance().GetChefTipById(1), nullptr);
    EXPECT_EQ(ChefTipModel::Instance().GetRandomTips(), "");
    EXPECT_TRUE(DonutMakingModel::Instance().GetMakingsByStep(1, 1).empty());
    EXPECT_EQ(DonutMakingModel::Instance().GetFoodByType(1, 1), nullptr);
    EXPECT_EQ(DonutQuestModel::Instance().GetDonutQuestById(1), nullptr);
}

}  // namespace
}  // namespace Norvane
