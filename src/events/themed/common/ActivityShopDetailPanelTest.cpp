// The event goods detail: the count bounded by 99 and by what the balance affords (free goods by
// 99 alone), the total and the buy button; which of buy, locked and the count selector each goods
// state shows; the stock line of item goods; the remaining-count line.
#include "events/themed/common/ActivityShopDetailPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/DailyRewardsTestSupport.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/PUpdateActivityTempleData.h"
#include "shop/PriceTagView.h"
#include "shop/StoreGoodsView.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {

// The frame opened as it stands (the event details derive from it).
class PlainShopDetailPanel : public ActivityShopDetailPanel {};
// Registration lets UIMgr open, find and close the frame by its type. It keeps the base's empty
// OnBuyClick, so these tests cover display and counting, not buying.
NORVANE_REGISTER_PANEL(PlainShopDetailPanel)

namespace {

using namespace SprotoType;

// Fixture that puts the panel in front of a chosen goods, state and balance. Coins has to run
// before Open, because the first total and the buy button are worked out while the panel opens.
class ActivityShopDetailPanelTest : public eventstest::DailyRewardsTest {
protected:
    void WriteRewardTables() override {
        // Goods 1: 10 coins, several at once; 2: one at a time; 3: free; 4: an item limited to one.
        Table("ActivityGoodsTable",
              R"({"id":1,"name":"钻石","type":1,"priceType":10,"price":10,"buyLimit":99,"showId":1,"multiBuy":true},)"
              R"({"id":2,"name":"金币","type":1,"priceType":10,"price":10,"buyLimit":99,"showId":2,"multiBuy":false},)"
              R"({"id":3,"name":"礼物","type":1,"priceType":10,"price":0,"buyLimit":99,"showId":2,"multiBuy":true},)"
              R"({"id":4,"name":"限定","type":5,"priceType":10,"price":10,"buyLimit":1,"showId":1,"multiBuy":false})");
    }
    // The fair's coins held.
    void Coins(int coins) {
        // The balance arrives as a pushed server record, so the panel reads it through the same
        // proxy as in play.
        auto record = std::make_shared<ActivityTempleData>();
        record->set_coin_count(coins);
        auto push = std::make_shared<PUpdateActivityTempleData::request>();
        push->set_data(record);
        PushRecord(PUpdateActivityTempleData::Tag, push, GameSystemEvents::OnTempleDataUpdate);
    }
    // Closes an earlier panel and lets a frame pass first, so each call starts from a fresh one
    // with count 1. Pointers from an earlier call must not be used afterwards.
    ActivityShopDetailPanel* Open(int goods, int state = 1, int left = 5) {
        UIMgr::ClosePanel<PlainShopDetailPanel>();
        world.StepFrames(1);
        auto data = std::make_shared<ActivityShopDetailPanelData>();
        data->activityId = 11001;
        // The row is handed over as a pointer into the model's table, as a shop does it, and would
        // be null for an unknown id.
        data->data = ActivityGoodsModel::Instance().GetActivityGoodsById(goods);
        data->info = std::make_shared<ActivityGoodsData>();
        data->info->set_goods_id(goods);
        data->info->set_state(state);
        data->info->set_left_count(left);
        UIMgr::OpenPanel<PlainShopDetailPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<PlainShopDetailPanel>();
    }
    // Looks at the object's own flag and not its parents', and treats a missing part as not shown.
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(ActivityShopDetailPanelTest, TheCountIsBoundedBy99AndByTheBalance) {
    struct Step {
        // A pointer to member lets each step name the selector button it presses; the number
        // beside it is the count expected after that press.
        void (ActivityShopDetailPanel::*press)();
        int number;
    };
    using P = ActivityShopDetailPanel;
    struct Case {
        int goods, coins;
        std::vector<Step> steps;
        bool buyable;
    };
    // At price 10 with 70 coins, 1 + 10 = 11 is cut to 7, one more gives 8 and is cut to 7 again,
    // and 7 - 10 = -3 is raised to 1. With 5 coins the count stays at 1 and cannot be bought.
    // Goods 3 is free and reaches 11 without a coin.
    const std::vector<Case> cases = {
        {1, 70, {{&P::Onnumber_setting_addsClick, 7}, {&P::Onnumber_setting_addClick, 7}, {&P::Onnumber_setting_subsClick, 1}}, true},
        {1, 5000, {{&P::Onnumber_setting_addsClick, 11}, {&P::Onnumber_setting_addsClick, 21}}, true},
        {1, 5, {{&P::Onnumber_setting_addClick, 1}}, false},
        {3, 0, {{&P::Onnumber_setting_addsClick, 11}}, true},
    };
    for (const Case& c : cases) {
        Coins(c.coins);
        ActivityShopDetailPanel* panel = Open(c.goods);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->number, 1);
        for (const Step& s : c.steps) {
            (panel->*s.press)();
            EXPECT_EQ(panel->number, s.number) << c.goods << "/" << c.coins;
        }
        EXPECT_EQ(panel->number_setting_num()->text(), std::to_string(panel->number));
        EXPECT_EQ(panel->buy()->interactable(), c.buyable) << c.goods << "/" << c.coins;
        // Both pointers are asserted before the colour is read through them.
        ASSERT_NE(panel->priceTag(), nullptr);
        ASSERT_NE(panel->priceTag()->price, nullptr);
        if (!c.buyable) {
            EXPECT_EQ(panel->priceTag()->price->color(), PriceTagView::RED_COLOR) << "the total turns red";
        }
    }
    // Plenty: +10 stops at 99; free goods reach 99 too and stay buyable.
    for (int goods : {1, 3}) {
        // 99 units at 10 coins cost 990, so with 5000 coins the fixed limit is what stops the
        // count, not the balance.
        Coins(goods == 1 ? 5000 : 0);
        ActivityShopDetailPanel* panel = Open(goods);
        // Nine presses lead from 1 to 91 and the tenth would give 101, cut to 99; the last two
        // show that it stays there.
        for (int i = 0; i < 12; ++i) panel->Onnumber_setting_addsClick();
        EXPECT_EQ(panel->number, 99) << goods;
        EXPECT_TRUE(panel->buy()->interactable()) << goods;
        // A step down lands on 98 at once, which shows that the bounded count is stored and not
        // the running sum of presses.
        panel->Onnumber_setting_subClick();
        EXPECT_EQ(panel->number, 98) << goods;
    }
}

TEST_F(ActivityShopDetailPanelTest, TheGoodsStatePicksTheButtons) {
    // Enough for each goods used below, so differences between the cases come from the state, the
    // row and the remaining count.
    Coins(1000);
    struct Case {
        int goods, state, left;
        bool buy, locked, selector, leftLine;
    };
    // Goods 2 differs from goods 1 by multiBuy, which hides the selector alone. In the last case a
    // remaining count of 0 hides just its own line, while buy and selector stay.
    for (const Case& c : {Case{1, 1, 5, true, false, true, true}, Case{2, 1, 5, true, false, false, true},
                          Case{1, 2, 0, false, false, false, false}, Case{1, -1, 5, false, true, false, false},
                          Case{1, 0, 5, false, false, false, false}, Case{1, 1, 0, true, false, true, false}}) {
        ActivityShopDetailPanel* panel = Open(c.goods, c.state, c.left);
        ASSERT_NE(panel, nullptr);
        const std::string label = std::to_string(c.goods) + " state " + std::to_string(c.state) + " left " + std::to_string(c.left);
        EXPECT_EQ(Shown(panel->buy()), c.buy) << label;
        EXPECT_EQ(Shown(panel->locked()), c.locked) << label;
        EXPECT_EQ(Shown(panel->number_setting()), c.selector) << label;
        EXPECT_EQ(Shown(panel->left_num_label()), c.leftLine) << label;
        // The text is checked even where the line is hidden, since InitUI writes it in every
        // state.
        EXPECT_EQ(panel->left_num()->text(), std::to_string(c.left)) << label;
        // The tag is filled by the first SetNumber(1) whatever the state, so it reads 1 × 10 even
        // below a hidden button.
        EXPECT_EQ(panel->priceTag()->price->text(), "10") << "one unit's price from the first display";
    }
}

// Goods 1 has a limit of 99 and an empty bag, so its line shows a stock of 0 rather than
// vanishing.
TEST_F(ActivityShopDetailPanelTest, ItemGoodsShowTheStockUnlessLimitedToOne) {
    Coins(100);
    ActivityShopDetailPanel* panel = Open(1);
    EXPECT_EQ(panel->title()->text(), "钻石");
    EXPECT_TRUE(Shown(panel->item()));
    EXPECT_FALSE(Shown(panel->card()));
    EXPECT_FALSE(Shown(panel->fashion()));
    EXPECT_TRUE(Shown(panel->stock_content()));
    EXPECT_EQ(panel->stock()->text(), "库存：0") << "none in the bag";
    panel = Open(4);
    EXPECT_TRUE(Shown(panel->item())) << "a limited item shows as an item";
    // Kind 5 runs through the same branch as kind 1, so it is the limit of 1 that hides the line,
    // not the kind.
    EXPECT_FALSE(Shown(panel->stock_content()));
}

}  // namespace
}  // namespace Norvane
