// The price tag: the store form's discount arithmetic, the free word, the unaffordable colour,
// the struck price and the event form's currencies.
#include "shop/StoreTestSupport.h"

#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/GoodsData.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "shop/EventCurrencies.h"

namespace Norvane::storetest {
namespace {

// Exact comparison of floats is enough here, since the colours compared come from the same
// constants and no arithmetic lies between.
bool Same(Engine::Color a, Engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class PriceTagViewTest : public StoreTest {
protected:
    // The template is optional for Create, but the tests read the tag's parts directly, so they
    // rely on it being there.
    PriceTagView* NewTag() {
        Engine::GameObject* parent = Engine::GameObject::Create("parent");
        parent->AddComponent<Engine::RectTransform>();
        return PriceTagView::Create(parent->transform());
    }
};

TEST_F(PriceTagViewTest, TheStoreFormPaysTheSalePriceWithTheNormalPriceStruckOnlyWhileADiscountRuns) {
    Goods row;
    row.priceType = 1;
    row.priceBefore = 120;
    row.priceNow = 100;
    // One row of input and expected output; old is compared only when struck is true, because a
    // hidden old price may keep an earlier text.
    struct Case {
        int onSale, priceOnsale, priceBefore, num;
        std::string pays;
        bool struck;
        std::string old;
    };
    const Case cases[] = {
        {1, 80, 120, 2, "160", true, "200"},   // discount: num x priceOnsale, num x priceNow struck
        {2, -1, 120, 3, "300", true, "360"},   // no sale price: as without a discount
        {0, 80, 120, 1, "100", true, "120"},   // no discount running
        {0, 80, 0, 1, "100", false, ""},       // nothing to strike
        {1, 0, 120, 2, "免费", true, "200"},   // a sale price of 0 is free
    };
    // One tag serves all the cases, so each case also proves that the texts and the struck price
    // of the one before are replaced.
    PriceTagView* tag = NewTag();
    ASSERT_NE(tag, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on_sale " << c.onSale << " onsale " << c.priceOnsale);
        row.priceOnsale = c.priceOnsale;
        row.priceBefore = c.priceBefore;
        // Only the last argument, on_sale, differs between the offers; the prices come from the
        // row.
        auto offer = MakeOffer(1, 1, 1, c.onSale);
        tag->Init(offer.get(), &row, c.num, PriceTagView::kDark);
        EXPECT_EQ(tag->price->text(), c.pays);
        EXPECT_EQ(tag->org_price->gameObject()->activeSelf(), c.struck);
        if (c.struck) {
            EXPECT_EQ(tag->org_price->text(), c.old);
        }
    }
    // Currency type 1 takes its icon from iconRes.
    EXPECT_EQ(tag->icon->sprite(), "Com_icon_money_dimond");
    // Nothing without the offer or its row.
    tag->Init(nullptr, &row, 1, PriceTagView::kDark);
    // The last case left the free word, and the call with a null offer returned before touching
    // it.
    EXPECT_EQ(tag->price->text(), "免费");
}

// Pins both sides of the comparison in SetPrice, balance < amount: 100 against 100 keeps the
// normal colour, 99 against 100 turns red.
TEST_F(PriceTagViewTest, ABalanceEqualToThePriceIsAffordableAndOneLessIsRed) {
    PriceTagView* tag = NewTag();
    SetBalances(100, 0, 0);
    // An old price of -1 lies below 1 and stays hidden.
    tag->Init(1, -1, 100, PriceTagView::kLight);
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::kLight));
    EXPECT_FALSE(tag->org_price->gameObject()->activeSelf());
    SetBalances(99, 0, 0);
    // An old price of 1 is the lowest that is still shown.
    tag->Init(1, 1, 100, PriceTagView::kLight);
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::RED_COLOR));
    EXPECT_EQ(tag->org_price->text(), "1");
    // Free is never out of reach; a currency without an icon shows none.
    SetBalances(0, 0, 0);
    // Type 7 has no entry in iconRes, and a price of 0 stays in the normal colour because 0 < 0 is
    // false.
    tag->Init(7, 0, 0, PriceTagView::kDark);
    EXPECT_EQ(tag->price->text(), "免费");
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::kDark));
    EXPECT_EQ(tag->icon->sprite(), "");
}

TEST_F(PriceTagViewTest, TheEventFormReadsThePlayersOwnCurrencyOrTheEventsAndHidesTheOldPrice) {
    PriceTagView* tag = NewTag();
    SetBalances(0, 0, 30);
    // The basic form shows an old price of 50 first, so the event form has something to hide.
    tag->Init(1, 50, 10, PriceTagView::kDark);
    ASSERT_TRUE(tag->org_price->gameObject()->activeSelf());
    // Type 3 lies below 10 and is therefore paid from the player's own balance, here exactly the
    // 30 that are asked.
    tag->InitForActivity(11001, 3, 30, PriceTagView::kEvent);
    EXPECT_EQ(tag->icon->sprite(), "Com_icon_money_dust");
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::kEvent));
    EXPECT_FALSE(tag->org_price->gameObject()->activeSelf());

    // Without the event list no coins are counted.
    tag->InitForActivity(11001, 10, 5, PriceTagView::kEvent);
    // With no port the count is 0, which is less than the price of 5.
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::RED_COLOR));
    // This port knows coins for one event and one type only, and holds exactly the price, so the
    // tag must switch from red to the normal colour.
    struct Events : EventCurrencies {
        std::string Icon(int event, int type) override {
            return event == 11001 && type == 10 ? std::string("Temple_icon_coin") : std::string();
        }
        int Count(int event, int type) override { return event == 11001 && type == 10 ? 5 : 0; }
    };
    Ports::Stand<EventCurrencies>(std::make_shared<Events>());
    // The same call as before now finds the port, which shows that the tag looks it up on each
    // call and does not keep it.
    tag->InitForActivity(11001, 10, 5, PriceTagView::kEvent);
    EXPECT_EQ(tag->icon->sprite(), "Temple_icon_coin");
    EXPECT_EQ(tag->price->text(), "5");
    EXPECT_TRUE(Same(tag->price->color(), PriceTagView::kEvent));
}

// Two tweens differ only in their id, so whichever stops shows what the destroyed tag selected by.
TEST_F(PriceTagViewTest, ADestroyedTagStopsTheFixLayoutTweensAndNoOthers) {
    float a = 0, b = 0;
    // The tweens run far longer than the few frames stepped here, so an inactive one was killed
    // and did not simply finish.
    Engine::TweenRef fix = Engine::Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 5).SetId(PriceTagView::kFixLayoutTween);
    Engine::TweenRef other = Engine::Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 5).SetId("other");
    PriceTagView* tag = NewTag();
    ASSERT_NE(tag, nullptr);
    world.StepFrames(1);
    Engine::Destroy(tag->gameObject());
    // The frames give the destruction time to take effect, so OnDestroy has run before the tweens
    // are checked.
    world.StepFrames(2);
    EXPECT_FALSE(fix.IsActive());
    EXPECT_TRUE(other.IsActive());
}

}  // namespace
}  // namespace Norvane::storetest
