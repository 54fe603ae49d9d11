// The temple fair's shop: goods sorted into their groups in the server's order (goods without a
// row or of another kind left out, empty outfit groups hidden), the balances, and a purchase
// through the goods detail: the reward box, the shop redrawn with the coins of the stored record,
// the detail closed; a refused purchase keeps the detail and its count.
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "festivals/temple/TempleShopDetailPanel.h"
#include "festivals/temple/TempleShopPanel.h"
#include "festivals/temple/TempleTestSupport.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "shop/StoreGoodsView.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

using namespace SprotoType;
using templetest::Record;

// The defaults describe goods on sale with 10 left. State 0 makes the cell locked and state 2 sold
// out, as the cell test below checks.
std::shared_ptr<ActivityGoodsData> Goods(int id, int state = 1, int left = 10) {
    auto g = std::make_shared<ActivityGoodsData>();
    g->set_goods_id(id);
    g->set_state(state);
    g->set_left_count(left);
    return g;
}

// Sets up the goods table and the server's replies that the shop tests and the purchase tests
// share.
class TempleShopTest : public templetest::TempleTest {
protected:
    void TempleTables() override {
        // Goods 1 and 3 are items, 2 a card, 5 a set and 6 a single outfit. Goods 4 has type 5,
        // which the shop does not sell, and id 99 is left without a row on purpose. The showId
        // values differ between the goods a test expects to see, so a cell can be told by it.
        Table("ActivityGoodsTable",
              R"({"id":1,"name":"a","type":1,"priceType":10,"price":10,"showId":1,"multiBuy":true},)"
              R"({"id":2,"name":"b","type":2,"priceType":10,"price":20,"showId":3101},)"
              R"({"id":3,"name":"c","type":1,"priceType":10,"price":5,"showId":2,"multiBuy":true},)"
              R"({"id":4,"name":"d","type":5,"priceType":10,"price":5,"showId":2},)"
              R"({"id":5,"name":"e","type":3,"priceType":10,"price":5,"showId":10003},)"
              R"({"id":6,"name":"f","type":4,"priceType":10,"price":5,"showId":1301})");
    }
    // The shop list the login fetch brings, and the fair's coins.
    void Shop(std::vector<std::shared_ptr<ActivityGoodsData>> goods, int coins = 100) {
        // Must be served before Login, because the login fetch is what brings the list into the
        // proxy. The record with the coins is given after that.
        Serve<PGetActivityTempleShopData>([goods](PGetActivityTempleShopData::response& r) { r.set_data(eventstest::List<ActivityGoodsData>(goods)); });
        Login();
        auto record = Record();
        record->set_coin_count(coins);
        Give(record);
    }
    // Reads the showId of each cell, not the goods id: goods 3 appears as 2 and goods 1 as 1.
    static std::vector<int> Ids(const std::vector<StoreGoodsView*>& cells) {
        std::vector<int> ids;
        for (StoreGoodsView* c : cells) ids.push_back(c->activityData.showId);
        return ids;
    }
};

// Of 3, 99, 2, 4, 1 the items keep 3 then 1, the card group takes 2, and 99 and 4 drop out.
// Sorting by id would give the items as 1, 2 instead of 2, 1, so the check tells server order from
// id order.
TEST_F(TempleShopTest, GoodsGoToTheirGroupsInServerOrder) {
    Shop({Goods(3), Goods(99), Goods(2), Goods(4), Goods(1)});
    TempleShopPanel* shop = OpenScreen<TempleShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Ids(shop->Cells(shop->itemTemplate())), (std::vector<int>{2, 1})) << "server order; 99 and kind 5 left out";
    EXPECT_EQ(Ids(shop->Cells(shop->cardTemplate())), (std::vector<int>{3101}));
    // No goods of the set or single outfit kinds were served. The parent is checked because that
    // is the object the shop switches, not the template.
    EXPECT_FALSE(shop->suitTemplate()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(shop->otherTemplate()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(shop->coinNum()->text(), "100");
    EXPECT_TRUE(shop->inited);
}

// One set and one single outfit are enough to show both groups, and each must land in its own
// group although the single outfit is served first.
TEST_F(TempleShopTest, OutfitGroupsShowWhenTheyHoldGoods) {
    Shop({Goods(6), Goods(5)});
    TempleShopPanel* shop = OpenScreen<TempleShopPanel>();
    EXPECT_TRUE(shop->suitTemplate()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(shop->otherTemplate()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(Ids(shop->Cells(shop->suitTemplate())), (std::vector<int>{10003}));
    EXPECT_EQ(Ids(shop->Cells(shop->otherTemplate())), (std::vector<int>{1301}));
}

TEST_F(TempleShopTest, ACellMarksItsOfferLockedOrSoldOutAndOnlyAnOfferOnSaleOpensAtATap) {
    // The test looks at the locked and sold-out marks, so the real layout is copied into the test
    // world's content. This has to happen before the shop opens and reads it.
    const auto shipped = std::filesystem::path(NORVANE_CONTENT_DIR) / "Blueprints/UI/TempleShopPanel.json";
    const auto into = std::filesystem::path(world.contentPath()) / "Blueprints/UI/TempleShopPanel.json";
    std::filesystem::create_directories(into.parent_path());
    std::filesystem::copy_file(shipped, into, std::filesystem::copy_options::overwrite_existing);
    Shop({Goods(1, 0), Goods(3, 1), Goods(2, 2)});
    TempleShopPanel* shop = OpenScreen<TempleShopPanel>();
    ASSERT_NE(shop, nullptr);
    struct Case {
        StoreGoodsView* cell;
        bool locked, soldOut, opens;
    };
    std::vector<StoreGoodsView*> items = shop->Cells(shop->itemTemplate());
    std::vector<StoreGoodsView*> cards = shop->Cells(shop->cardTemplate());
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(cards.size(), 1u);
    // Goods 1 with state 0 is the first item, goods 3 with state 1 the second, and goods 2 with
    // state 2 the only card. The locked cell must not open the detail; the other two must, the
    // sold-out one included.
    for (const Case& c : {Case{items[0], true, false, false}, Case{items[1], false, false, true}, Case{cards[0], false, true, true}}) {
        SCOPED_TRACE(c.cell->activityData.showId);
        ASSERT_NE(c.cell->locked, nullptr) << "the cell has its marks";
        EXPECT_EQ(c.cell->locked->activeSelf(), c.locked);
        EXPECT_EQ(c.cell->sold_out->activeSelf(), c.soldOut);
        ASSERT_TRUE(world.Click(c.cell->gameObject()));
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<TempleShopDetailPanel>() != nullptr, c.opens);
        // A detail left open from one case would make the next case's check find a panel its own
        // tap did not open.
        if (UIMgr::GetPanel<TempleShopDetailPanel>()) UIMgr::ClosePanel<TempleShopDetailPanel>();
        world.StepFrames(2);
    }
}

class TempleShopBuyTest : public TempleShopTest {
protected:
    // Opens the detail directly, without a tap on a cell, filling the same three fields the shop's
    // own handler fills. The goods come with the defaults of Goods: state 1 and 10 left.
    TempleShopDetailPanel* Detail(int goods) {
        auto data = std::make_shared<TempleShopDetailPanelData>();
        data->activityId = 11001;
        data->info = Goods(goods);
        data->data = ActivityGoodsModel::Instance().GetActivityGoodsById(goods);
        return OpenScreen<TempleShopDetailPanel>(UILevel::Level2, data);
    }
};

// Follows one purchase from the count to the closed detail, with the shop open underneath so that
// its redraw can be seen.
TEST_F(TempleShopBuyTest, APurchaseShowsTheItemsRedrawsTheShopAndClosesTheDetail) {
    Shop({Goods(1), Goods(3)});
    TempleShopPanel* shop = OpenScreen<TempleShopPanel>();
    TempleShopDetailPanel* detail = Detail(1);
    ASSERT_NE(detail, nullptr);
    detail->Onnumber_setting_addClick();
    detail->Onnumber_setting_addClick();
    // The count starts at 1, so two presses make 3.
    ASSERT_EQ(detail->number, 3);
    Serve<PBuyActivityTempleGoods>([](PBuyActivityTempleGoods::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(60);
        r.set_items(eventstest::List<ItemData>({item}));
        // The numbers fit a purchase of three: 10 left becomes 7, and 100 coins less 3 times the
        // price of 10 become 70.
        r.set_data(eventstest::List<ActivityGoodsData>({Goods(1, 1, 7)}));
        auto record = Record();
        record->set_coin_count(70);
        r.set_temple_data(record);
    });
    detail->buy()->Press();
    ASSERT_TRUE(Settled());
    const auto sent = LastSent<PBuyActivityTempleGoods>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->goods_id(), 1);
    // Shows that the request carries the chosen count and not a fixed 1.
    EXPECT_EQ(sent->num(), 3);
    EXPECT_EQ(RewardBoxes().size(), 1u);
    EXPECT_EQ(shop->coinNum()->text(), "70") << "the coins of the record stored with the reply";
    // Gives the detail time to finish closing before it is looked up.
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<TempleShopDetailPanel>(), nullptr);
    // The stored list must have taken the 7 from the reply, since the shop redraws from that list
    // and not from the reply itself.
    EXPECT_EQ(events->GetTempleGoodsData()->front()->left_count(), 7);
}

// The reply to the purchase carries no diamonds, so the redraw it causes cannot bring the new
// balance. Only the later push of the player's record can.
TEST_F(TempleShopBuyTest, TheDiamondsFollowThePlayersBalanceWhenItChangesAfterThePurchase) {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_NE(player, nullptr);
    // The record has to be in place before the shop opens, so that the first text is 500 and the
    // later 440 is a visible change.
    player->playerInfo = std::make_shared<PlayerData>();
    player->playerInfo->set_diamond(500);
    Shop({Goods(1)});
    TempleShopPanel* shop = OpenScreen<TempleShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->diamondNum()->text(), "500");
    Serve<PBuyActivityTempleGoods>([](PBuyActivityTempleGoods::response& r) {
        r.set_data(eventstest::List<ActivityGoodsData>({Goods(1, 1, 9)}));
        r.set_temple_data(Record());
    });
    Detail(1)->buy()->Press();
    ASSERT_TRUE(Settled());
    // The balance arrives after the reply, as the main screen hears it.
    auto push = std::make_shared<PUpdatePlayerData::request>();
    push->set_data(std::make_shared<PlayerData>());
    push->data()->set_diamond(440);
    server.Push(Protocol::PUpdatePlayerData::Tag, push);
    // Waits until the proxy holds the pushed balance; key 1 is the diamonds. The extra frame after
    // it lets the shop's listener have run before the text is read.
    ASSERT_TRUE(PumpUntil([&] { return player->GetAccount(1) == 440; }));
    world.StepFrames(1);
    EXPECT_EQ(shop->diamondNum()->text(), "440");
}

TEST_F(TempleShopBuyTest, ARefusedPurchaseKeepsTheDetailAndItsCount) {
    Shop({Goods(1)});
    OpenScreen<TempleShopPanel>();
    TempleShopDetailPanel* detail = Detail(1);
    // Raises the count to 2, so that a count put back to its start of 1 would be noticed.
    detail->Onnumber_setting_addClick();
    Refuse<PBuyActivityTempleGoods>();
    detail->buy()->Press();
    ASSERT_TRUE(Settled());
    world.Step(0.5);
    // Comparing with the same pointer shows that the detail stayed open, not that another was
    // opened in its place.
    ASSERT_EQ(UIMgr::GetPanel<TempleShopDetailPanel>(), detail);
    EXPECT_EQ(detail->number, 2);
    EXPECT_TRUE(RewardBoxes().empty());
}

}  // namespace
}  // namespace Norvane
