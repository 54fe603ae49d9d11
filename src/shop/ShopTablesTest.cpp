#include "shop/IAPModel.h"
#include "shop/RechargeModel.h"
#include "tables/RewardModel.h"
#include "tables/TablesTestFixture.h"

#include <set>

namespace Norvane {
namespace {

class ShopTablesTest : public TablesTest {};

std::vector<int> Ids(const std::vector<const Recharge*>& rows) {
    std::vector<int> ids;
    for (const Recharge* r : rows) ids.push_back(r->id);
    return ids;
}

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

// The sample content shipped for the main program.
class ShopBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

TEST_F(ShopBundledContentTest, EveryProductNamesAStoreProductAndItsRewardsResolve) {
    const RechargeModel& recharges = RechargeModel::Instance();
    const IAPModel& products = IAPModel::Instance();
    EXPECT_EQ(recharges.Status(), LoadStatus::Loaded);
    EXPECT_EQ(products.Status(), LoadStatus::Loaded);
    ASSERT_FALSE(recharges.Rows().empty());
    std::set<std::string> storeIds;
    for (const IAP& row : products.Rows()) {
        EXPECT_FALSE(row.pay_addr.empty()) << row.id;
        EXPECT_TRUE(storeIds.insert(row.pay_addr).second) << "one row per store product: " << row.pay_addr;
    }
    std::set<int> types;
    for (const Recharge& row : recharges.Rows()) {
        SCOPED_TRACE(row.id);
        types.insert(row.type);
        EXPECT_NE(products.GetIAPById(row.iapId), nullptr);
        EXPECT_NE(RewardModel::Instance().GetRewardById(row.showReward), nullptr);
        // The monthly card's daily reward and a diamond pack's bonus are reward rows too.
        if ((row.type == 1 || row.type == 3) && row.extraData != -1) {
            EXPECT_NE(RewardModel::Instance().GetRewardById(row.extraData), nullptr);
        }
        EXPECT_GT(row.price, 0);
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 6})) << "every group of the recharge screen has a sample";
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
