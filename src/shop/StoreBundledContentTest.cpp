// The store's sample content shipped for the main program: every goods row sells a row that
// exists, the refresh prices, the local server's store record names goods of the right pages,
// and the price tag's template.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "navigation/SkipModel.h"
#include "outfits/FashionModel.h"
#include "shop/GoodsModel.h"
#include "shop/ShopRefreshModel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace Norvane {
namespace {

// Points the content path at the shipped folder after the base set-up and before a test body asks
// a model for rows, so the checks run on the real tables.
class StoreBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

// Walks the goods table and looks up each descTypeid in the model that its page and sub-type
// select, collecting the page numbers on the way.
TEST_F(StoreBundledContentTest, EveryGoodsRowSellsARowOfItsKindAndEveryPageHasGoods) {
    const GoodsModel& goods = GoodsModel::Instance();
    ASSERT_EQ(goods.Status(), LoadStatus::Loaded);
    std::set<int> pages;
    for (const Goods& row : goods.Rows()) {
        SCOPED_TRACE(row.id);
        pages.insert(row.typeMain);
        EXPECT_GE(row.priceType, 1);
        EXPECT_LE(row.priceType, 3);
        // All of page 2 and sub-types 1 and 3 of page 1 are outfits, and sub-type 1 of page 5 is a
        // card. Everything else must be an item: a row with typeMain 1 and typeSub 2, for example,
        // is looked up in ItemModel.
        const bool outfit = (row.typeMain == 1 && (row.typeSub == 1 || row.typeSub == 3)) || row.typeMain == 2;
        const bool card = row.typeMain == 5 && row.typeSub == 1;
        if (outfit) {
            EXPECT_NE(FashionModel::Instance().GetFashionById(row.descTypeid), nullptr);
        } else if (card) {
            EXPECT_NE(ArticleAttrModel::Instance().GetArticleAttrById(row.descTypeid), nullptr);
        } else {
            EXPECT_NE(ItemModel::Instance().GetItemById(row.descTypeid), nullptr);
        }
    }
    // The store's five pages, and the lottery's chips, enhancers and accelerators (6), which the
    // lottery's boxes sell.
    EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> prices;
    for (const ShopRefresh& row : ShopRefreshModel::Instance().Rows()) prices.push_back(row.refPrice);
    // Compared as a vector, so the order of the rows counts as well as the prices.
    EXPECT_EQ(prices, (std::vector<int>{0, 50, 100}));
    // The jump to the store's goods names goods the store offers.
    const Skip* jump = SkipModel::Instance().GetSkipById(1);
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(goods.GetGoodsById(jump->targetID), nullptr);
    EXPECT_TRUE(Engine::Resources::LoadTemplate("Prefabs/UI/Store/PriceTagView") != nullptr);
    // Checked last, so that a message logged by any of the loads above fails the test too.
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

TEST_F(StoreBundledContentTest, TheServersStoreRecordOffersGoodsOfEachListsPageAndSixMysteryOffers) {
    std::ifstream in(std::filesystem::path(NORVANE_CONTENT_DIR) / "Server/Store/shop.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value, which the
    // is_object check then reports.
    const nlohmann::json shop = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(shop.is_object());
    const std::pair<const char*, int> lists[] = {{"recommend", 1}, {"fashion", 2}, {"catshop", 3}, {"random", 4}, {"dust", 5}};
    // Shared by all five lists, so an idx used in two different lists fails just like a repeat
    // within one.
    std::set<int> idx;
    for (const auto& [list, page] : lists) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(shop[list].is_array());
        EXPECT_FALSE(shop[list].empty());
        for (const auto& offer : shop[list]) {
            const Goods* row = GoodsModel::Instance().GetGoodsById(offer["id"].get<int>());
            // Stops the test at an unknown id, because the row is dereferenced right after.
            ASSERT_NE(row, nullptr) << offer.dump();
            EXPECT_EQ(row->typeMain, page);
            EXPECT_TRUE(idx.insert(offer["idx"].get<int>()).second) << "idx is the key of an offer";
        }
    }
    EXPECT_EQ(shop["random"].size(), 6u);
    // The loop has already shown that this first offer's id has a goods row, so parcel can be read
    // without another check.
    const Goods* parcel = GoodsModel::Instance().GetGoodsById(shop["catshop"][0]["id"].get<int>());
    EXPECT_EQ(parcel->typeSub, 0) << "the express parcel leads the cat page";
}

}  // namespace
}  // namespace Norvane
