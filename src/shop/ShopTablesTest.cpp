/*
 * Checks the product, store product and fund tables, first on small tables written by the test and
 * then on the bundled content. The written tables fix the lookup rules: which products a level
 * offers, which row a repeated store address gives, and how points turn into a fund level. The
 * bundled tests walk the rows and resolve the ids they name, so they guard the data rather than
 * the code. They also expect an empty log at the end, so a logged problem fails them even when
 * each id resolves.
 */
#include "shop/IAPModel.h"
#include "shop/RPFundModel.h"
#include "shop/RechargeModel.h"
#include "tables/RewardModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <set>

namespace Norvane {
namespace {

class ShopTablesTest : public TablesTest {};

// Reduces rows to their ids so that one comparison checks both the selection and its order.
std::vector<int> Ids(const std::vector<const Recharge*>& rows) {
    std::vector<int> ids;
    for (const Recharge* r : rows) ids.push_back(r->id);
    return ids;
}

// A row is offered once the level reaches its taskLimit. At level 2 the type 2 rows with limits 0
// and 2 pass (ids 3 and 4) and the one with limit 5 does not; at level 5 the answer is 3, 1, 4,
// which is table order and not id order.
TEST_F(ShopTablesTest, RowsOfATypeAreThoseOfferedAtTheLevelInTableOrder) {
    WriteTable("RechargeTable", R"({"id":3,"type":2,"taskLimit":0},{"id":1,"type":2,"taskLimit":5},
                                   {"id":2,"type":3,"taskLimit":0},{"id":4,"type":2,"taskLimit":2,"Effect":"eff"})");
    const RechargeModel& model = RechargeModel::Instance();
    EXPECT_EQ(Ids(model.GetRechargeByType(2, 2)), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(model.GetRechargeByType(2, 5)), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(Ids(model.GetRechargeByType(2, 0)), (std::vector<int>{3}));
    EXPECT_TRUE(model.GetRechargeByType(6, 99).empty());
    // Without a player the level is 0.
    EXPECT_EQ(Ids(model.GetRechargeByType(2)), (std::vector<int>{3}));
    EXPECT_EQ(model.GetRechargeById(4)->Effect, "eff");
    EXPECT_EQ(model.GetRechargeById(9), nullptr);

    WriteTable("IAPTable", R"({"id":1,"pay_addr":"a"},{"id":2,"pay_addr":"b"},{"id":3,"pay_addr":"a"})");
    const IAPModel& iap = IAPModel::Instance();
    EXPECT_EQ(iap.GetIAPByAddr("a")->id, 1) << "the first row of a product id";
    EXPECT_EQ(iap.GetIAPByAddr("c"), nullptr);
    EXPECT_EQ(iap.GetIAPList().size(), 3u);
    EXPECT_EQ(iap.GetIAPById(2)->pay_addr, "b");
}

// A row counts as reached when its points are at or below the player's, and the next row must lie
// strictly above them. For character 1, 100 points give level 2 and next row 103, while 99 give
// level 1 and next row 102.
TEST_F(ShopTablesTest, AFundLevelCountsTheReachedRowsAndTheNextIsTheFirstBeyondThePoints) {
    // Character 1 at 0, 100 and 300 points, with character 2's rows between them.
    WriteTable("RPFundTable", R"({"id":101,"chr":1,"lv":1,"rp":0,"reward_id":1},{"id":201,"chr":2,"lv":1,"rp":50},
                                 {"id":102,"chr":1,"lv":2,"rp":100},{"id":103,"chr":1,"lv":3,"rp":300})");
    const RPFundModel& funds = RPFundModel::Instance();
    struct Case {
        int chr, rp, level, next;  // next 0: none
    };
    // The later cases cover the ends: at 300 points and beyond nothing is next, below the first
    // row the level is 0 and that row is next, and character 3 has no rows at all.
    for (const Case& c : {Case{1, 150, 2, 103}, Case{1, 100, 2, 103}, Case{1, 99, 1, 102}, Case{1, 300, 3, 0},
                          Case{1, 5000, 3, 0}, Case{2, 10, 0, 201}, Case{2, -1, 0, 201}, Case{3, 100, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "chr " << c.chr << " rp " << c.rp);
        EXPECT_EQ(funds.GetCurrentRPFundLevel(c.chr, c.rp), c.level);
        const RPFund* next = funds.GetNextNeedRP(c.chr, c.rp);
        // No next row is compared as 0, which is no row's id in this table.
        EXPECT_EQ(next ? next->id : 0, c.next);
    }
    std::vector<int> rows;
    for (const RPFund* r : funds.GetFundDataByChrId(1)) rows.push_back(r->id);
    EXPECT_EQ(rows, (std::vector<int>{101, 102, 103}));
    EXPECT_TRUE(funds.GetFundDataByChrId(4).empty());
    EXPECT_EQ(funds.GetRPFundById(102)->rp, 100);
    EXPECT_EQ(funds.GetRPFundById(9), nullptr);
}

// The sample content shipped for the main program.
class ShopBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

// Follows each product to its reward and store rows. The type is recorded before the free-pack
// exception, so skipped rows still count towards the set checked at the end.
TEST_F(ShopBundledContentTest, EveryProductNamesAStoreProductAndItsRewardsResolve) {
    const RechargeModel& recharges = RechargeModel::Instance();
    const IAPModel& products = IAPModel::Instance();
    EXPECT_EQ(recharges.Status(), LoadStatus::Loaded);
    EXPECT_EQ(products.Status(), LoadStatus::Loaded);
    ASSERT_FALSE(recharges.Rows().empty());
    std::set<std::string> storeIds;
    for (const IAP& row : products.Rows()) {
        EXPECT_FALSE(row.pay_addr.empty()) << row.id;
        // insert reports false for an address already in the set, which is how a duplicate is
        // found.
        EXPECT_TRUE(storeIds.insert(row.pay_addr).second) << "one row per store product: " << row.pay_addr;
    }
    std::set<int> types;
    for (const Recharge& row : recharges.Rows()) {
        SCOPED_TRACE(row.id);
        types.insert(row.type);
        EXPECT_NE(RewardModel::Instance().GetRewardById(row.showReward), nullptr);
        // An event's free pack is claimed from the game server: no store product, no price.
        if (row.activityId != 0 && row.price == 0 && row.iapId == 0) continue;
        EXPECT_NE(products.GetIAPById(row.iapId), nullptr);
        // The monthly card's daily reward and a diamond pack's bonus are reward rows too.
        if ((row.type == 1 || row.type == 3) && row.extraData != -1) {
            EXPECT_NE(RewardModel::Instance().GetRewardById(row.extraData), nullptr);
        }
        EXPECT_GT(row.price, 0);
    }
    // The sets must be equal, so a new type in the content fails this as surely as a missing one.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 6})) << "every group of the recharge screen has a sample (0: sold by other screens, the funds)";
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

// Covers characters 1 to 4; a fifth in the data would need the loop bound raised to be checked.
TEST_F(ShopBundledContentTest, EveryCharacterHasFundLevelsInPointOrderAndFundRowsToBuy) {
    const RPFundModel& funds = RPFundModel::Instance();
    EXPECT_EQ(funds.Status(), LoadStatus::Loaded);
    for (int chr = 1; chr <= 4; ++chr) {
        SCOPED_TRACE(chr);
        const auto rows = funds.GetFundDataByChrId(chr);
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Levels run from 1 without gaps in row order, so the row at index 2 must be level 3.
            EXPECT_EQ(rows[i]->lv, static_cast<int>(i) + 1);
            // The first row has nothing before it to compare with. Equal points fail too, since
            // each level must need more than the last.
            if (i > 0) {
                EXPECT_GT(rows[i]->rp, rows[i - 1]->rp);
            }
            const Reward* reward = RewardModel::Instance().GetRewardById(rows[i]->reward_id);
            // Fatal, so a missing reward row ends the test before its conversion is tried.
            ASSERT_NE(reward, nullptr) << rows[i]->id;
            EXPECT_FALSE(RewardModel::Instance().ConvertToItem(rows[i]->reward_id).empty()) << rows[i]->id;
        }
        // Each character has two products, four ids apart: character 3 needs rows 4103 and 4107.
        EXPECT_NE(RechargeModel::Instance().GetRechargeById(4100 + chr), nullptr);
        EXPECT_NE(RechargeModel::Instance().GetRechargeById(4104 + chr), nullptr);
    }
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
