// The goods detail: the quantity limits, the layouts and their descriptions, the free first
// piece, the discount line, and the purchase with its reply.
#include "shop/StoreTestSupport.h"

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "shop/PriceTagView.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreGoodsView.h"
#include "ui/panels/UIMgr.h"

namespace Norvane::storetest {
namespace {

// Opens the panel through its public entry. Both Shown overloads treat a null part as not shown,
// so EXPECT_FALSE(Shown(part)) also passes when the part is missing; pair it with a check that
// something else does show.
class StoreDetailPanelTest : public StoreTest {
protected:
    StoreDetailPanel* Open(const Offer& offer) {
        StoreDetailPanel::Open(offer);
        return UIMgr::GetPanel<StoreDetailPanel>();
    }
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
};

TEST_F(StoreDetailPanelTest, TheQuantityStaysWithinOneToNinetyNineAndWhatTheBalancePaysFor) {
    // 1101 costs 100 diamonds (80 on sale); the limit divides by priceNow.
    struct Step {
        int from, delta, balance, expect;
    };
    // The last three rows test the balance at a price of 100. Asking for 11 with 250 gives 250 /
    // 100 = 2; with 50 the division gives 0 and the floor lifts it to 1; a delta of 0 still
    // applies the limit, so 5 with a balance of 100 drops to 1.
    const Step steps[] = {{1, -1, 10000, 1}, {1, -10, 10000, 1}, {95, 10, 10000, 99}, {99, 1, 10000, 99},
                          {1, 10, 250, 2},   {1, 1, 50, 1},      {5, 0, 100, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " + " << s.delta << " at " << s.balance);
        SetBalances(s.balance, 0, 0);
        StoreDetailPanel* detail = Open(MakeOffer(1101, 1));
        ASSERT_NE(detail, nullptr);
        // SetNumber looks only at its argument. The start value is set so that the row reads like
        // a tap on a button, which passes number plus its step.
        detail->number = s.from;
        detail->SetNumber(s.from + s.delta);
        EXPECT_EQ(detail->number, s.expect);
        EXPECT_EQ(detail->number_setting_num->text(), std::to_string(s.expect));
        UIMgr::ClosePanel<StoreDetailPanel>(false);
        // Lets the close run before the next row opens the panel again.
        world.StepFrames(2, 0.0);
    }
    // Balance 50 at 100: one piece, in red.
    SetBalances(50, 0, 0);
    StoreDetailPanel* detail = Open(MakeOffer(1300, 21));  // 1000 gold, no sale
    // The balance changes after the panel has opened, so the price must be redrawn: SetNumber
    // reads the balance on each call. Here 50 / 1000 gives 0, the quantity stays at 1, and the
    // full 1000 is shown as not affordable.
    SetBalances(0, 50, 0);
    detail->SetNumber(1);
    ASSERT_NE(detail->priceTag, nullptr);
    EXPECT_EQ(detail->number, 1);
    EXPECT_EQ(detail->priceTag->price->text(), "1000");
    const Engine::Color red = PriceTagView::RED_COLOR;
    EXPECT_FLOAT_EQ(detail->priceTag->price->color().g, red.g);
}

TEST_F(StoreDetailPanelTest, OnTheShippedLayoutTheQuantityButtonsAndBuyTakeTapsAtTheirCentres) {
    const char* relative = "Blueprints/UI/StoreDetailPanel.json";
    // Puts the real layout file into the test world's content folder. This has to happen before
    // Open, so that the panel under test is built from it.
    const auto into = std::filesystem::path(world.contentPath()) / relative;
    std::filesystem::create_directories(into.parent_path());
    std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative, into,
                               std::filesystem::copy_options::overwrite_existing);
    SetBalances(10000, 0, 0);
    StoreDetailPanel* detail = Open(MakeOffer(1101, 1));
    ASSERT_NE(detail, nullptr);
    world.StepFrames(1);
    // Each tap lands on its own button, the price under the buy button covers none of them.
    struct Case {
        Engine::Button* button;
        int expect;
    };
    // The rows build on each other, so their order matters: 1 + 1 = 2, 2 + 10 = 12, 12 - 1 = 11,
    // 11 - 10 = 1. A balance of 10000 at a price of 100 pays for 100 pieces, so it never cuts a
    // step short.
    const Case cases[] = {{detail->number_setting_add, 2},
                          {detail->number_setting_adds, 12},
                          {detail->number_setting_sub, 11},
                          {detail->number_setting_subs, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->gameObject()->name());
        // Checked before the click, so a part lying over the button is reported as the cause.
        EXPECT_EQ(world.HitAt(c.button->gameObject()), c.button->gameObject());
        ASSERT_TRUE(world.Click(c.button->gameObject()));
        EXPECT_EQ(detail->number, c.expect);
    }
    ASSERT_TRUE(world.Click(detail->number_setting_add->gameObject()));
    // The topmost hit may be the label or the price tag, so the loop climbs the parents until it
    // meets the buy button, or ends at null if the hit lies outside it.
    Engine::GameObject* hit = world.HitAt(detail->buy->gameObject());
    while (hit && hit != detail->buy->gameObject()) hit = hit->parent();
    EXPECT_EQ(hit, detail->buy->gameObject()) << "its label and price belong to it";
    ASSERT_TRUE(world.Click(detail->buy->gameObject()));
    ASSERT_TRUE(ServerGot(Protocol::PBuyGoods::Tag, 1));
}

TEST_F(StoreDetailPanelTest, AnOfferPricedZeroHasNoBalanceLimit) {
    // With empty accounts a price above 0 would force the quantity down to 1, so 40 shows that the
    // balance step was skipped.
    SetBalances(0, 0, 0);
    StoreDetailPanel* detail = Open(MakeOffer(1600, 1));
    detail->SetNumber(40);
    EXPECT_EQ(detail->number, 40);
    EXPECT_EQ(detail->priceTag->price->text(), "免费");
}

TEST_F(StoreDetailPanelTest, ALockedOutfitShowsItsUnlockTextAndNoBuyWhileALockedItemKeepsItsDescription) {
    // The -1 is the state that locks the offer.
    StoreDetailPanel* detail = Open(MakeOffer(2001, 11, -1));
    EXPECT_TRUE(Shown(detail->fashion));
    EXPECT_FALSE(Shown(detail->item));
    EXPECT_EQ(detail->title->text(), "风衣");
    EXPECT_EQ(detail->detail->text(), "完成第二章解锁");
    EXPECT_TRUE(Shown(detail->locked));
    EXPECT_FALSE(Shown(detail->buy));
    EXPECT_FALSE(Shown(detail->number_setting));
    UIMgr::ClosePanel<StoreDetailPanel>(false);
    world.StepFrames(2, 0.0);

    // Locked as well, but of the item kind, so Describe doesn't take the unlock text.
    detail = Open(MakeOffer(1301, 22, -1));
    EXPECT_TRUE(Shown(detail->item));
    EXPECT_EQ(detail->detail->text(), "书的描述");
    EXPECT_FALSE(Shown(detail->stock_content)) << "buyLimit 1 hides the stock";
    EXPECT_TRUE(Shown(detail->locked));
}

TEST_F(StoreDetailPanelTest, AFreeFirstPieceReadsFreeUntilTheQuantityChangesAndARunningDiscountShowsItsEnd) {
    SetBalances(1000, 0, 0);
    // An offer in state 1 with both a running sale and a free first piece. InitUI draws the
    // regular price first and then the free one over it, with 100 as the struck price.
    StoreDetailPanel* detail = Open(MakeOffer(1101, 1, 1, 2, 1));
    EXPECT_EQ(detail->buy_label->text(), "首次免费");
    EXPECT_EQ(detail->priceTag->price->text(), "免费");
    EXPECT_EQ(detail->priceTag->org_price->text(), "100");
    EXPECT_TRUE(Shown(detail->number_setting));
    // 1000 / 100 allows ten pieces, so 2 stands, and the tag shows 2 x 80 = 160. The label is
    // written only in InitUI and keeps its text.
    detail->SetNumber(2);
    EXPECT_EQ(detail->priceTag->price->text(), "160") << "the regular price of two on sale";
    EXPECT_EQ(detail->buy_label->text(), "首次免费");
    EXPECT_TRUE(Shown(detail->activity_tips));
    // rfind from position 0 tests for a prefix, so the time of day after the date is left open.
    EXPECT_EQ(detail->activity_tips->text().rfind("特惠活动截止时间 2030/01/01", 0), 0u) << detail->activity_tips->text();
    EXPECT_TRUE(Shown(detail->stock_content));
    EXPECT_EQ(detail->stock->text(), "库存：0");
    UIMgr::ClosePanel<StoreDetailPanel>(false);
    world.StepFrames(2, 0.0);

    detail = Open(MakeOffer(1300, 21));
    EXPECT_FALSE(Shown(detail->activity_tips));
    EXPECT_FALSE(Shown(detail->stock_content)) << "the express parcel shows no stock";
    EXPECT_EQ(detail->priceTag->price->text(), "1000");
}

TEST_F(StoreDetailPanelTest, BuyingSendsTheOfferAndClosesAtOnceThenToastsEachItemOrOpensTheNewCard) {
    PopWndManager::Instance()->PausePop(true);
    std::vector<int> items{501, 503};
    // The handler answers both purchases below with the same two items. That the toast count stays
    // at 2 after the card purchase shows that a card's reply skips the item list. The list is
    // captured by reference and has to outlive the handler's use.
    server.SetHandler(Protocol::PBuyGoods::Tag, [&items](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PBuyGoods::response>();
        rsp->set_result(0);
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
        for (int id : items) {
            auto item = std::make_shared<SprotoType::ItemData>();
            item->set_item_id(id);
            item->set_count(1);
            list->push_back(item);
        }
        rsp->set_data(list);
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    SetBalances(1000, 0, 0);
    StoreDetailPanel* detail = Open(MakeOffer(1101, 7));
    detail->SetNumber(3);
    ASSERT_TRUE(Tap(detail->buy));
    ASSERT_TRUE(ServerGot(Protocol::PBuyGoods::Tag, 1));
    // One toast for each entry in the reply, not for each piece bought: three were ordered, two
    // entries came back.
    ASSERT_TRUE(PumpUntil([&] { return Toasts().size() == 2; }));
    EXPECT_EQ(UIMgr::GetPanel<StoreDetailPanel>(), nullptr);

    // A story card opens the new-card pop-up instead.
    SetBalances(0, 0, 100);
    // The card is paid from the third balance, the only one filled here.
    detail = Open(MakeOffer(1501, 41));
    ASSERT_TRUE(Tap(detail->buy));
    ASSERT_TRUE(ServerGot(Protocol::PBuyGoods::Tag, 2));
    ASSERT_TRUE(PumpUntil([] { return UIMgr::GetPanel("NewCardUnlockPanel") != nullptr; }));
    EXPECT_EQ(Toasts().size(), 2u);
}

}  // namespace
}  // namespace Norvane::storetest
