// The collect map's tables: first rows winning, fresh copies from GetAll, the random picks and
// their empty answers; and the shipped sample content: every table loads and every text, goods
// item and story card it names exists.
#include "engine/Application.h"
#include "engine/Log.h"
#include "festivals/ActivityDrawingGoodsModel.h"
#include "festivals/ActivityDrawingLotteryShowModel.h"
#include "festivals/ActivityDrawingMapModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Norvane {
namespace {

// The fixture writes small table files under the world's content path, so each test decides
// exactly which rows a model finds.
class CollectMapTablesTest : public testkit::WorldTest {
protected:
    // `rows` is a comma-separated run of JSON objects without the surrounding brackets, which are
    // added here. A second call for the same container targets the same file.
    void Write(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
};

TEST_F(CollectMapTablesTest, RandomPicksComeFromThePiecesListsAndAreEmptyWithoutRowOrList) {
    // Id 1 appears twice with different lists, so any 9 or 99 in the results would betray the
    // later row. Id 2 exists but its lists are empty, and id 7, asked for below, has no row at
    // all.
    Write("ActivityDrawingMapTable",
          "{\"id\":1,\"spId\":5,\"catTipsList\":[31,32,33],\"descList\":[41]},"
          "{\"id\":2,\"spId\":-1,\"catTipsList\":[],\"descList\":[]},"
          "{\"id\":1,\"spId\":9,\"catTipsList\":[99],\"descList\":[99]}");
    const ActivityDrawingMapModel& maps = ActivityDrawingMapModel::Instance();
    ASSERT_NE(maps.GetActivityDrawingMapById(1), nullptr);
    EXPECT_EQ(maps.GetActivityDrawingMapById(1)->spId, 5) << "the first row of an id wins";
    std::set<int> tips;
    // Were the three tips equally likely, 200 draws would miss one of them with a chance of about
    // 3 * (2/3)^200, which is negligible. The set also catches a value from outside the list.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(maps.GetRandomDesc(1), 41) << "a one-element list always yields it";
        tips.insert(maps.GetRandomCatTips(1));
    }
    EXPECT_EQ(tips, (std::set<int>{31, 32, 33}));
    // An empty list and a missing row give the same answer, 0, so a caller cannot tell the two
    // apart by it.
    EXPECT_EQ(maps.GetRandomDesc(2), 0);
    EXPECT_EQ(maps.GetRandomCatTips(2), 0);
    EXPECT_EQ(maps.GetRandomDesc(7), 0);
    EXPECT_EQ(maps.GetActivityDrawingMapById(7), nullptr);
}

TEST_F(CollectMapTablesTest, GetAllHandsAFreshCopyInFileOrder) {
    // Ids, sorts and file positions all disagree on purpose: the file order is 3, 1, 2, while
    // sorting by `sort` downwards gives 1 (9), 3 (5), 2 (1).
    Write("ActivityDrawingGoodsTable",
          "{\"id\":3,\"name\":\"c\",\"type\":1,\"sort\":5,\"multiBuy\":true},"
          "{\"id\":1,\"name\":\"a\",\"type\":2,\"priceType\":1,\"sort\":9},"
          "{\"id\":2,\"name\":\"b\",\"type\":1,\"sort\":1}");
    Write("ActivityDrawingLotteryShowTable", "{\"id\":2,\"type\":2,\"showId\":101001},{\"id\":1,\"type\":1,\"showId\":1}");
    const ActivityDrawingGoodsModel& goods = ActivityDrawingGoodsModel::Instance();
    auto all = goods.GetAll();
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.sort > b.sort; });
    EXPECT_EQ(all.front().id, 1);
    std::vector<int> order;
    // This second GetAll comes after the first result was sorted, so a shared vector would give 1,
    // 3, 2 here.
    for (const auto& row : goods.GetAll()) order.push_back(row.id);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2})) << "the table's own order is untouched";
    ASSERT_NE(goods.GetActivityDrawingGoodsById(3), nullptr);
    EXPECT_TRUE(goods.GetActivityDrawingGoodsById(3)->multiBuy);
    // Row 3 leaves out priceType and counts as priced in fragments through the default; row 1 sets
    // it to 1 and does not.
    EXPECT_TRUE(goods.GetActivityDrawingGoodsById(3)->PricedInFragments());
    EXPECT_FALSE(goods.GetActivityDrawingGoodsById(1)->PricedInFragments());
    EXPECT_EQ(goods.GetActivityDrawingGoodsById(4), nullptr);

    const ActivityDrawingLotteryShowModel& prizes = ActivityDrawingLotteryShowModel::Instance();
    ASSERT_EQ(prizes.GetAll().size(), 2u);
    EXPECT_EQ(prizes.GetAll()[0].showId, 101001);
    EXPECT_EQ(prizes.GetActivityDrawingLotteryShowById(1)->type, ActivityDrawingLotteryShow::kItemPrize);
}

class CollectMapBundledContentTest : public testkit::WorldTest {
protected:
    // Points the settings at the shipped content before the test body touches a model, so the
    // models read those tables and not the world's own.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }
};

TEST_F(CollectMapBundledContentTest, TheTablesLoadAndEveryNamedTextAndItemExists) {
    EXPECT_EQ(ActivityDrawingMapModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityDrawingGoodsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ActivityDrawingLotteryShowModel::Instance().Status(), LoadStatus::Loaded);
    for (int piece = 1; piece <= 9; ++piece) {
        const ActivityDrawingMap* row = ActivityDrawingMapModel::Instance().GetActivityDrawingMapById(piece);
        // The asserts end the test before a null row is dereferenced; the streamed number names
        // the piece at fault.
        ASSERT_NE(row, nullptr) << piece;
        ASSERT_FALSE(row->catTipsList.empty()) << piece;
        ASSERT_FALSE(row->descList.empty()) << piece;
        for (int doc : row->catTipsList) EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
        for (int doc : row->descList) EXPECT_TRUE(DocModel::Instance().GetDocById(doc)) << doc;
    }
    for (const ActivityDrawingGoods& goods : ActivityDrawingGoodsModel::Instance().GetAll()) {
        // Goods of other types are passed over, since their showId is not looked up as an item
        // here.
        if (goods.type == ActivityDrawingGoods::kItemGoods) {
            EXPECT_TRUE(ItemModel::Instance().GetItemById(goods.showId)) << goods.id;
        }
    }
    for (const ActivityDrawingLotteryShow& prize : ActivityDrawingLotteryShowModel::Instance().GetAll()) {
        if (prize.type == ActivityDrawingLotteryShow::kItemPrize) {
            EXPECT_TRUE(ItemModel::Instance().GetItemById(prize.showId)) << prize.id;
        }
    }
    // Checked last so that it covers whatever the lookups above logged. The message is evaluated
    // only when the check fails, and then the list has a front element.
    EXPECT_TRUE(Engine::Log::Captured().empty()) << Engine::Log::Captured().front().text;
}

}  // namespace
}  // namespace Norvane
