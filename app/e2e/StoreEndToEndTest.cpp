// The in-game store in the running program, against the local server: from the main screen's
// shop button to the store, an offer's detail and its purchase (the item toasts, the balance
// and the bag on both sides), then the mystery page's free refresh, confirmed in its pop-up,
// whose new offers show half a second after the refresh animation starts.
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "localserver/LocalServerState.h"
#include "localserver/StoryCards.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ShopData.h"
#include "shop/GoodsModel.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreGoodsView.h"
#include "shop/StorePanel.h"
#include "shop/StoreProxy.h"
#include "shop/StoreRefleshPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;


std::vector<int> MysteryIds(StorePanel* store) {
    std::vector<int> ids;
    for (StoreGoodsView* cell : store->secretGoodsViews)
        if (cell && cell->gameObject()->activeSelf() && cell->info) ids.push_back(cell->info->id());
    return ids;
}

TEST(StoreEndToEndTest, TheShopSellsAnOfferThroughItsDetailAndTheMysteryPageRefreshesForFree) {
    EndToEnd e2e;  // the sample player's shop is open
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetShopData::Tag), 1u) << "fetched after the login";
    auto* service = ProxyManager::GetProxy<StoreProxy>();
    ASSERT_TRUE(service && service->GetShopData());

    std::string out = e2e.Run("step 1\nclick shop\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen StorePanel")) << out;
    auto* store = UIMgr::GetPanel<StorePanel>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->ActivePage(), 0);

    // The first recommend item: 回忆之书礼包, 60 diamonds each, five books a piece.
    const int diamonds = ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->diamond();
    out = e2e.Run("click content/recommend_content/page/items/list/0\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen StoreDetailPanel")) << out;
    ASSERT_NE(UIMgr::GetPanel<StoreDetailPanel>(), nullptr);
    EXPECT_TRUE(Has(out, "\"回忆之书礼包\"")) << out;
    out = e2e.Run("click bg/buttons/number_setting/add\nclick bg/buttons/buy\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<StoreDetailPanel>(), nullptr) << out;
    EXPECT_FALSE(Has(out, "clicked it directly")) << "the quantity and buy buttons take the taps: " << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PBuyGoods::Tag) == 1; }, 5));
    ASSERT_TRUE(e2e.StepUntil(
        [&] { return ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->diamond() == diamonds - 120; }, 5))
        << e2e.Run("show");
    out = e2e.Run("step 0.5\nshow");
    EXPECT_TRUE(Has(out, "获得回忆之书(X10)")) << "two pieces of five, as the cell's badge shows: " << out;
    EXPECT_TRUE(e2e.server().WithState([](LocalServerState& s) {
        for (const auto& item : *s.items)
            if (item && item->item_id() == 501 && item->count() >= 10) return true;
        return false;
    }));

    // The mystery page: the first refresh of the day is free.
    out = e2e.Run("step 2\nclick content/tabs/tab3\nstep 0.5");
    EXPECT_EQ(store->ActivePage(), 3) << out;
    const std::vector<int> before = MysteryIds(store);
    ASSERT_EQ(before.size(), 6u) << out;
    EXPECT_TRUE(Has(e2e.Run("show"), "\"免费刷新\""));
    out = e2e.Run("click content/secret_content/reflesh\nstep 0.2");
    ASSERT_TRUE(Has(out, "screen StoreRefleshPanel")) << out;
    out = e2e.Run("click oK");
    EXPECT_FALSE(Has(out, "clicked it directly")) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PRefreshShop::Tag) == 1; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return service->GetShopData()->manual_refresh_count() == 1; }, 5));
    EXPECT_EQ(MysteryIds(store), before) << "held back until the animation";
    e2e.Step(0.7);
    const std::vector<int> after = MysteryIds(store);
    EXPECT_EQ(after.size(), 6u);
    EXPECT_NE(after, before) << "the new offers";
    EXPECT_TRUE(Has(e2e.Run("show"), "\"手动刷新\"")) << "the next refresh costs diamonds";
}

// The cat page is taller than the screen: its last group (the picture-frame pieces) lies below
// the screen's edge until a finger drags the page up. Dragged so, its cell is in reach, and a tap
// buys it at its row's price: the gold goes down by it and the bag gains the row's amount.
TEST(StoreEndToEndTest, TheCatPageScrollsToItsLastGroupAndSellsFromIt) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    const Goods* row = GoodsModel::Instance().GetGoodsById(1304);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->typeSub, 4) << "the last group's goods";
    const auto held = [&] {
        return e2e.server().WithState([&](LocalServerState& s) {
            long long count = 0;
            for (const auto& item : *s.items)
                if (item && item->item_id() == row->descTypeid) count += item->count();
            return std::pair<long long, long long>(s.player->gold(), count);
        });
    };
    const auto [gold, pieces] = held();
    ASSERT_GE(gold, row->priceNow) << "the new player can pay for it";

    std::string out = e2e.Run("step 1\nclick shop\nstep 1.5\nclick content/tabs/tab2\nstep 0.5");
    ASSERT_EQ(UIMgr::GetPanel<StorePanel>()->ActivePage(), 2) << out;
    const std::string page = "content/black_content/page/";
    const std::string cell = page + "speak/list/0";
    // A finger drags the lovers' row up to the express parcel: the last group comes up.
    out = e2e.Run("drag " + page + "lovers/list/0 " + page + "express\nstep 1\nshow");
    EXPECT_TRUE(Has(out, cell + " \"" + std::to_string(row->priceNow) + "\"\n")) << out << "\nin reach, at its row's price";
    e2e.ExpectAllReachable("StorePanel");
    out = e2e.Run("click " + cell + "\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen StoreDetailPanel")) << out;
    EXPECT_TRUE(Has(out, "\"相框碎片\"")) << out;
    out = e2e.Run("click bg/buttons/buy\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PBuyGoods::Tag) == 1; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return UIMgr::GetPanel<StoreDetailPanel>() == nullptr; }, 5)) << e2e.Run("screens");
    EXPECT_EQ(held(), std::make_pair(gold - row->priceNow, pieces + row->amountTag)) << "gold, pieces";
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->gold(), gold - row->priceNow) << "the top bar's gold";
}

// The road a new player has to the story cards of characters 3 and 4, and so to their
// healing stages: the dust page sells 卡片·顾言 and 卡片·苏白 for the starting dust.
TEST(StoreEndToEndTest, TheDustPageSellsTheStoryCardsOfCharactersThreeAndFour) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    const auto owns = [&](int card) {
        return e2e.server().WithState([&](LocalServerState& s) { return s.Get<StoryCards>().Find(card) != nullptr; });
    };
    ASSERT_FALSE(owns(3302));
    ASSERT_FALSE(owns(3402));
    std::string out = e2e.Run("step 1\nclick shop\nstep 1.5\nclick content/tabs/tab4\nstep 0.5");
    EXPECT_TRUE(Has(out, "flour_content/cards/list/1 \"顾言·2\" \"5\"")) << out;
    EXPECT_TRUE(Has(out, "flour_content/cards/list/2 \"苏白·2\" \"5\"")) << out;
    int bought = 0;
    for (const char* cell : {"content/flour_content/cards/list/1", "content/flour_content/cards/list/2"}) {
        out = e2e.Run(std::string("click ") + cell + "\nstep 0.5");
        ASSERT_TRUE(Has(out, "screen StoreDetailPanel")) << out;
        out = e2e.Run("click bg/buttons/buy\nstep 1");
        ++bought;
        ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PBuyGoods::Tag) == static_cast<std::size_t>(bought); }, 5)) << out;
        // The new card's unlock screen, closed by a tap.
        e2e.Run("step 2\nclick cover\nstep 1");
        ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<StorePanel>() != nullptr && UIMgr::GetPanel<StoreDetailPanel>() == nullptr; }, 5))
            << e2e.Run("screens");
    }
    EXPECT_TRUE(owns(3302));
    EXPECT_TRUE(owns(3402));
    EXPECT_EQ(ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->dust(), 10);
}

}  // namespace
}  // namespace Norvane::App
