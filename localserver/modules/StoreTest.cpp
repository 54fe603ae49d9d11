// The store's manual refreshes of the mystery page on the local server, against the shipped sample
// data and the client's tables: the n-th refresh of a day costs the refPrice of ShopRefresh row n
// and brings six new offers, a refresh beyond the table's rows or one the player cannot pay is
// refused with nothing taken, and the next day they start again. An outfit bought is the player's
// to wear (not an entry of the bag) and is sold once; a story card of the dust page is the
// player's card.
#include "localserver/modules/StoreRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/DirectRequests.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/OutfitsRules.h"
#include "localserver/PaidItems.h"
#include "localserver/StoryCards.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kStoreContent = NORVANE_CONTENT_DIR;

class StoreRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kStoreContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    struct Refreshed {
        int result = 0;
        int diamonds = 0;            // held after
        int count = 0;               // the day's refreshes after
        std::vector<int> offers;     // the mystery page's offers after (their idx)
    };
    Refreshed Refresh(int diamondsBefore) {
        return server.WithState([&](LocalServerState& s) {
            s.player->set_diamond(diamondsBefore);
            LocalServerCall call(server, s, -1, PRefreshShop::Tag);
            StoreRules::RefreshMystery({}, call);
            Refreshed out;
            out.result = call.result();
            out.diamonds = s.player->diamond();
            const auto& shop = *s.Get<StoreRules::StoreState>().shop;
            out.count = shop.manual_refresh_count();
            for (const auto& offer : *shop.random()) out.offers.push_back(offer->idx());
            return out;
        });
    }
};

TEST_F(StoreRulesTest, TheDaysRefreshesCostTheirRowsPricesUntilTheTableEndsAndStartAgainTheNextDay) {
    std::vector<int> prices;  // the refPrice of rows 1, 2, ...
    const nlohmann::json table = nlohmann::json::parse(testkit::ReadFile(kStoreContent + "/Data/Table/ShopRefreshTable.json"));
    for (int n = 1;; ++n) {
        int price = -1;
        for (const auto& row : table["TableData"])
            if (row.value("id", 0) == n) price = row.value("refPrice", -1);
        if (price < 0) break;
        prices.push_back(price);
    }
    ASSERT_GE(prices.size(), 2u);
    ASSERT_GT(prices.back(), 0);

    std::vector<int> page = server.WithState([](LocalServerState& s) {  // what the page shows now
        std::vector<int> offers;
        for (const auto& offer : *s.Get<StoreRules::StoreState>().shop->random()) offers.push_back(offer->idx());
        return offers;
    });
    for (std::size_t n = 0; n < prices.size(); ++n) {
        SCOPED_TRACE("refresh " + std::to_string(n + 1));
        if (prices[n] > 0) {
            const Refreshed short_ = Refresh(prices[n] - 1);
            EXPECT_EQ(short_.result, NotEnoughOf(BalanceKind::Diamond));
            EXPECT_EQ(short_.diamonds, prices[n] - 1) << "nothing taken";
            EXPECT_EQ(short_.count, static_cast<int>(n));
        }
        const Refreshed done = Refresh(prices[n] + 5);
        EXPECT_EQ(done.result, 0);
        EXPECT_EQ(done.diamonds, 5);
        EXPECT_EQ(done.count, static_cast<int>(n + 1));
        EXPECT_EQ(done.offers.size(), 6u);
        EXPECT_NE(done.offers, page) << "new offers";
        page = done.offers;
    }
    const Refreshed over = Refresh(1000);
    EXPECT_EQ(over.result, StoreRules::kNoRefreshLeft);
    EXPECT_EQ(over.diamonds, 1000);
    EXPECT_EQ(over.offers, page);

    server.WithState([&](LocalServerState& s) {
        LocalServerCall call(server, s, -1, 0);
        StoreRules::NewDay(call, 1);
    });
    const Refreshed nextDay = Refresh(prices[0] + 5);
    EXPECT_EQ(nextDay.result, 0);
    EXPECT_EQ(nextDay.diamonds, 5) << "the first refresh's price again";
    EXPECT_EQ(nextDay.count, 1);
}

TEST_F(StoreRulesTest, AnOutfitIsBoughtOnceIntoTheOutfitsAndAStoryCardIntoTheCards) {
    struct Held {
        int diamonds = 0;
        int dust = 0;
        bool outfit = false;   // 白色卫衣 among the outfits
        bool inBag = false;    // an entry of it in the bag
        int card3302 = -2;     // the card's state (-2: no record)
    };
    const auto held = [&] {
        return server.WithState([](LocalServerState& s) {
            Held h{s.player->diamond(), s.player->dust(), OutfitsRules::Owns(s, 20001), false, -2};
            for (const auto& e : *s.items) h.inBag = h.inBag || (e && e->item_id() == 20001);
            if (const auto card = s.Get<StoryCards>().Find(3302)) h.card3302 = card->state();
            return h;
        });
    };
    const auto buy = [&](int shopType, int idx) {
        PBuyGoods::request r;
        r.set_shop_type(shopType);
        r.set_idx(idx);
        r.set_num(1);
        return AskDirectly<PBuyGoods>(server, r).result;
    };
    const Held before = held();
    ASSERT_FALSE(before.outfit);
    // The recommended page's third offer: 白色卫衣 for 120 diamonds.
    ASSERT_EQ(buy(1, 3), 0);
    Held after = held();
    EXPECT_TRUE(after.outfit);
    EXPECT_FALSE(after.inBag);
    EXPECT_EQ(after.diamonds, before.diamonds - 120);
    EXPECT_EQ(buy(1, 3), StoreRules::kNotOnSale) << "owned already";
    EXPECT_EQ(held().diamonds, after.diamonds) << "nothing taken";
    EXPECT_EQ(buy(1, 2), StoreRules::kNotOnSale) << "晨光衬衫 is owned from the start";

    // The dust page's 卡片·顾言 (5 dust) unlocks card 3302.
    ASSERT_EQ(before.card3302, -2);
    ASSERT_EQ(buy(5, 44), 0);
    after = held();
    EXPECT_EQ(after.card3302, 0);
    EXPECT_EQ(after.dust, before.dust - 5);
}

}  // namespace
}  // namespace Norvane
