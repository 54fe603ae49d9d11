// The spring festival's shop: goods into five groups by kind and sorted by the row's sort (goods
// without a row left out, empty outfit groups hidden, the others kept), a purchase through the
// detail (reward box, detail closed, the shop redrawn from the merged goods), and the hub told on
// every close.
#include "events/ActivityProxy.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "items/rewards/RewardPanel.h"
#include "festivals/spring/SpringShopDetailPanel.h"
#include "festivals/spring/SpringShopPanel.h"
#include "festivals/spring/SpringTestSupport.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PGetActivityNewYearShopData.h"
#include "shop/StoreGoodsView.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

// The defaults describe goods still on sale: state 1 with ten left. A test passes other values
// only where they matter, as in Goods(1, 2, 0) for a sold-out entry.
std::shared_ptr<ActivityGoodsData> Goods(int id, int state = 1, int left = 10) {
    auto g = std::make_shared<ActivityGoodsData>();
    g->set_goods_id(id);
    g->set_state(state);
    g->set_left_count(left);
    return g;
}

// The reward boxes waiting in the pop-up queue.
std::size_t RewardBoxCount() {
    // The cast counts only windows whose data is RewardPanelData, so other waiting pop-ups don't
    // disturb the number.
    std::size_t n = 0;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) ++n;
    return n;
}

// Keys each entry by its own goods id, the way the message carries them. If an id comes twice, the
// later entry replaces the earlier one.
sproto::RecordMap<ActivityGoodsData> Map(std::vector<std::shared_ptr<ActivityGoodsData>> goods) {
    auto map = std::make_shared<std::map<int64_t, std::shared_ptr<ActivityGoodsData>>>();
    for (const auto& g : goods) (*map)[g->goods_id()] = g;
    return map;
}

// Adds the goods table to the festival fixture and opens the shop with goods chosen by the test.
// The world and events members come from the base.
class SpringShopTest : public SpringTest {
protected:
    // Rows 3, 6 and 7 carry a showId that differs from their id, so a check on showId also proves
    // the row was looked up. Row 8 has type 9, which none of the five groups takes.
    void MoreTables() override {
        // Ids ascend against sort so the order on screen shows the sort.
        Table("ActivityGoodsTable",
              R"({"id":1,"name":"a","type":1,"sort":3,"priceType":12,"price":10,"showId":1,"multiBuy":true},)"
              R"({"id":2,"name":"b","type":1,"sort":1,"priceType":12,"price":5,"showId":2,"multiBuy":true},)"
              R"({"id":3,"name":"c","type":2,"sort":1,"priceType":12,"price":20,"showId":3101},)"
              R"({"id":4,"name":"d","type":5,"sort":2,"priceType":12,"price":5,"showId":4},)"
              R"({"id":5,"name":"e","type":5,"sort":1,"priceType":12,"price":5,"showId":5},)"
              R"({"id":6,"name":"f","type":3,"sort":1,"priceType":12,"price":5,"showId":10003},)"
              R"({"id":7,"name":"g","type":4,"sort":1,"priceType":12,"price":5,"showId":1301},)"
              R"({"id":8,"name":"h","type":9,"sort":1,"priceType":12,"price":5,"showId":8})");
    }
    // Hands the goods over as panel data and sets 100 coins before opening, enough for the two
    // units at 10 each that the purchase test buys. One frame is stepped before the panel is
    // fetched.
    SpringShopPanel* Open(std::vector<std::shared_ptr<ActivityGoodsData>> goods) {
        auto data = std::make_shared<SpringShopPanelData>();
        data->activityGoods = Map(std::move(goods));
        events->GetSpringData()->set_coin_count(100);
        UIMgr::OpenPanel<SpringShopPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringShopPanel>();
    }
    // Reads the showId of the cells and not the goods id, so goods 3 appears as 3101 and goods 7
    // as 1301.
    static std::vector<int> Ids(const std::vector<StoreGoodsView*>& cells) {
        std::vector<int> ids;
        for (StoreGoodsView* c : cells) ids.push_back(c->activityData.showId);
        return ids;
    }
    // A template's parent is the group object. Only the parent's own active flag is read, not that
    // of the objects above it.
    static bool GroupShown(StoreGoodsView* templ) { return templ->transform()->parent()->gameObject()->activeSelf(); }
};

TEST_F(SpringShopTest, GoodsGoToFiveGroupsSortedBySort) {
    // Goods 6, the one row of type 3, is left out on purpose so that the outfit group stays empty
    // while each other group gets at least one entry.
    SpringShopPanel* shop = Open({Goods(1), Goods(2), Goods(3), Goods(4), Goods(5), Goods(7), Goods(8), Goods(99)});
    ASSERT_NE(shop, nullptr);
    // Goods 2 has sort 1 and goods 1 has sort 3, so 2 comes first although its id is higher.
    EXPECT_EQ(Ids(shop->Cells(shop->itemTemplate())), (std::vector<int>{2, 1})) << "by sort; 99 without row and kind 9 left out";
    EXPECT_EQ(Ids(shop->Cells(shop->cardTemplate())), (std::vector<int>{3101}));
    EXPECT_EQ(Ids(shop->Cells(shop->limitTemplate())), (std::vector<int>{5, 4})) << "kind 5 in the limited group";
    EXPECT_FALSE(GroupShown(shop->suitTemplate())) << "no outfit sets";
    EXPECT_TRUE(GroupShown(shop->otherTemplate()));
    EXPECT_EQ(Ids(shop->Cells(shop->otherTemplate())), (std::vector<int>{1301}));
}

// An empty goods map still opens the shop, and the item, card and limited groups stay visible
// without cells.
TEST_F(SpringShopTest, OnlyTheOutfitGroupsHideWhenEmpty) {
    SpringShopPanel* shop = Open({});
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(GroupShown(shop->suitTemplate()));
    EXPECT_FALSE(GroupShown(shop->otherTemplate()));
    for (StoreGoodsView* t : {shop->itemTemplate(), shop->cardTemplate(), shop->limitTemplate()}) EXPECT_TRUE(GroupShown(t));
}

TEST_F(SpringShopTest, APurchaseShowsTheItemsClosesTheDetailAndRedrawsFromTheMergedGoods) {
    SpringShopPanel* shop = Open({Goods(1), Goods(6)});
    ASSERT_NE(shop, nullptr);
    // Goods 6 belongs to the outfit group, so goods 1 is the single item cell and index 0 is
    // certain to be it.
    std::vector<StoreGoodsView*> cells = shop->Cells(shop->itemTemplate());
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->button->Press();
    world.StepFrames(1);
    auto* detail = UIMgr::GetPanel<SpringShopDetailPanel>();
    ASSERT_NE(detail, nullptr);
    // One press of the add button brings the number from one to two, which the num of the sent
    // request confirms below.
    detail->Onnumber_setting_addClick();
    // The answer must be set up before the buy button is pressed. It carries only goods 1, now in
    // state 2 with none left, so goods 6 can survive only if the answer is merged into the held
    // goods and doesn't replace them.
    Serve<PBuyActivityNewYearGoods>([](PBuyActivityNewYearGoods::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(2);
        r.set_items(eventstest::List<ItemData>({item}));
        r.set_data(Map({Goods(1, 2, 0)}));
    });
    detail->buy()->Press();
    ASSERT_TRUE(Settled());
    const auto sent = LastSent<PBuyActivityNewYearGoods>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->goods_id(), 1);
    EXPECT_EQ(sent->num(), 2);
    EXPECT_EQ(RewardBoxCount(), 1u);
    // The reward box is counted before this wait; the half second gives the detail time to finish
    // closing.
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<SpringShopDetailPanel>(), nullptr);
    // The cells are fetched again because the redraw may have changed them since the first look.
    cells = shop->Cells(shop->itemTemplate());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->activityState, 2) << "sold out, redrawn from the merged state";
    // Two entries remain, goods 1 from the answer and goods 6 from the opening data.
    EXPECT_EQ(events->GetSpringData()->goods_data()->size(), 2u) << "the set kept beside the merged entry";
}

TEST_F(SpringShopTest, ARefusedPurchaseKeepsTheDetailAndTheGoods) {
    SpringShopPanel* shop = Open({Goods(1)});
    shop->Cells(shop->itemTemplate())[0]->button->Press();
    world.StepFrames(1);
    auto* detail = UIMgr::GetPanel<SpringShopDetailPanel>();
    ASSERT_NE(detail, nullptr);
    // The refusal must be in place before the press, just like a served answer.
    Refuse<PBuyActivityNewYearGoods>();
    detail->buy()->Press();
    ASSERT_TRUE(Settled());
    world.Step(0.5);
    // Comparing with the earlier pointer shows that the same detail stayed open and was not merely
    // opened anew.
    EXPECT_EQ(UIMgr::GetPanel<SpringShopDetailPanel>(), detail);
    EXPECT_EQ(RewardBoxCount(), 0u);
    EXPECT_EQ(events->GetSpringData()->goods_data()->at(1)->left_count(), 10);
}

// Closes through OnBack and expects exactly one event, so both a missing and a doubled notice fail
// the test.
TEST_F(SpringShopTest, ClosingAlwaysTellsTheHub) {
    int closed = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnSpringSubPanelClose, [&](int, const EventArgs&) { ++closed; });
    SpringShopPanel* shop = Open({Goods(1)});
    ASSERT_NE(shop, nullptr);
    shop->OnBack();
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<SpringShopPanel>(), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Norvane
