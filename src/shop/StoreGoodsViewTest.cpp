// The goods cell: the amount badge, the store and event offer states, the sale mark, the price
// tag made anew by every fill, backgrounds and character badges by layout, the fashion group.
#include "shop/StoreTestSupport.h"

#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "tables/ItemModel.h"
#include "ui/resources/TableRegistry.h"
#include "shop/StoreFashionItemGroupView.h"
#include "shop/StoreGoodsView.h"
#include "shop/StoreRoleTabView.h"
#include "shop/StoreTypeTabView.h"
#include "tables/CharacterModel.h"

namespace Norvane::storetest {
namespace {

class StoreGoodsViewTest : public StoreTest {
protected:
    // A cell as the store templates have it: with its sale, locked and sold-out marks.
    StoreGoodsView* NewCell(bool marks = true) {
        Engine::GameObject* go = Engine::GameObject::Create("cell");
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        if (marks)
            for (const char* mark : {"sale", "locked", "sold_out"}) {
                Engine::GameObject* m = Engine::GameObject::Create(mark, go);
                m->AddComponent<Engine::RectTransform>();
                m->AddComponent<Engine::Image>()->SetSprite("template_sale");
            }
        return go->AddComponent<StoreGoodsView>();
    }
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    static Engine::GameObject* Badge(StoreGoodsView* cell) { return cell->num->transform()->parent()->gameObject(); }
};

TEST_F(StoreGoodsViewTest, TheAmountBadgeShowsAboveOneAndStoreStatesDecideMarksTagAndTaps) {
    StoreGoodsView* cell = NewCell();
    // 1101: amount 5, on sale.
    cell->InitCatShop(MakeOffer(1101, 1, 1));
    EXPECT_TRUE(Shown(Badge(cell)));
    EXPECT_EQ(cell->num->text(), "5");
    cell->InitCatShop(MakeOffer(1102, 2, 1));  // amount 0
    EXPECT_FALSE(Shown(Badge(cell)));

    struct Case {
        int state;
        bool soldOut, locked, tag, taps;
    };
    for (const Case& c : {Case{1, false, false, true, true}, Case{0, true, false, false, false}, Case{-1, false, true, false, true}}) {
        SCOPED_TRACE(c.state);
        cell->InitCatShop(MakeOffer(1301, 3, c.state));
        EXPECT_EQ(Shown(cell->sold_out), c.soldOut);
        EXPECT_EQ(Shown(cell->locked), c.locked);
        EXPECT_EQ(Shown(cell->price_tag.Get()), c.tag);
        EXPECT_EQ(cell->button->interactable(), c.taps);
    }
    // Every fill leaves exactly one tag under the price mark.
    EXPECT_EQ(cell->price_mark->GetComponentsInChildren<PriceTagView>(true).size(), 1u);
}

TEST_F(StoreGoodsViewTest, EventStatesMarkSoldOutAtTwoAndLockedAtZeroWhichAloneRefusesTaps) {
    StoreGoodsView* cell = NewCell();
    ActivityGoodsFields row{501, 3, 20, 1};
    struct Case {
        int state;
        bool soldOut, locked, tag, taps;
    };
    for (const Case& c : {Case{1, false, false, true, true}, Case{2, true, false, false, true}, Case{0, false, true, false, false}}) {
        SCOPED_TRACE(c.state);
        SprotoType::ActivityGoodsData info;
        info.set_goods_id(7);
        info.set_state(c.state);
        cell->InitActivityItem(11001, info, row);
        EXPECT_EQ(Shown(cell->sold_out), c.soldOut);
        EXPECT_EQ(Shown(cell->locked), c.locked);
        EXPECT_EQ(Shown(cell->price_tag.Get()), c.tag);
        EXPECT_EQ(cell->button->interactable(), c.taps);
    }
    EXPECT_EQ(cell->bg->sprite(), "Com_img_itembg_02") << "item 501 is of rarity 2";
}

TEST_F(StoreGoodsViewTest, TheSaleMarkTakesTheOfferPictureForASpecialOfferEvenWithoutAStruckPrice) {
    // 1101: typeSale 2, priceBefore 120.
    StoreGoodsView* cell = NewCell();
    cell->InitRecommondItem(MakeOffer(1101, 1, 1, 1));
    EXPECT_TRUE(Shown(cell->sale));
    EXPECT_EQ(cell->sale->sprite(), StoreGoodsView::kSaleSprite);

    // priceBefore 0, typeSale 2 on sale: the mark shows all the same.
    WriteTable("GoodsTable", R"({"id":1,"typeMain":1,"typeSub":2,"descTypeid":501,"priceType":1,"typeSale":2,"priceBefore":0,"priceNow":10},
                                {"id":2,"typeMain":1,"typeSub":2,"descTypeid":501,"priceType":1,"typeSale":0,"priceBefore":50,"priceNow":10})");
    TableRegistry::ResetAll();
    StoreGoodsView* fresh = NewCell();
    fresh->InitRecommondItem(MakeOffer(1, 1, 1, 1));
    EXPECT_TRUE(Shown(fresh->sale));
    EXPECT_EQ(fresh->sale->sprite(), StoreGoodsView::kSaleSprite);
    StoreGoodsView* plain = NewCell();
    plain->InitRecommondItem(MakeOffer(2, 1, 1, 0));
    EXPECT_TRUE(Shown(plain->sale));
    EXPECT_EQ(plain->sale->sprite(), "template_sale") << "the template's own sale picture";
    // A template without marks has none to show.
    StoreGoodsView* bare = NewCell(false);
    bare->InitRecommondItem(MakeOffer(1, 1, 1, 1));
    EXPECT_EQ(bare->sale, nullptr);
}

TEST_F(StoreGoodsViewTest, BackgroundsAndBadgesFollowTheLayoutsMapsAndMissingEntriesShowNone) {
    struct Case {
        const char* layout;
        int goods;
        std::string bg;
        bool badge;
        std::string role;
    };
    // Outfit 10001: suit of rarity 0; 10002: a hair piece of rarity 0; item 501 rarity 2, 503 rarity 3.
    const Case cases[] = {
        {"recommend outfit", 1102, "Shop_img_card_Orange2", false, ""},
        {"detail outfit piece", 2001, "Com_img_itembg_03", true, "Com_icon_role_mirel"},
        {"detail suit", 1102, "Com_img_suitbg_04", true, "Com_icon_role_tavin"},
        {"cat item", 1301, "Shop_img_Prop_yellowbg1", true, "Com_icon_role_mirel"},
        {"mystery item", 1203, "Shop_img_round_Orange", false, ""},
        {"detail item", 1300, "Com_img_itembg_02", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        StoreGoodsView* cell = NewCell();
        const std::string layout = c.layout;
        auto offer = MakeOffer(c.goods, 1);
        if (layout == "recommend outfit") cell->InitRecommondFashion(offer);
        else if (layout == "detail outfit piece" || layout == "detail suit") cell->InitDetailFashion(offer);
        else if (layout == "cat item") cell->InitCatShop(offer);
        else if (layout == "mystery item") cell->InitSecretItem(offer);
        else cell->InitDetailItem(offer);
        EXPECT_EQ(cell->bg->sprite(), c.bg);
        if (layout != "recommend outfit" && layout != "mystery item") {
            EXPECT_EQ(Shown(cell->role), c.badge);
            EXPECT_EQ(cell->role->sprite(), c.role);
        }
    }
    // Rarity 0 has no background in the recommend item map: none is shown.
    WriteTable("ItemTable", R"({"id":501,"name":"书","icon":900,"rare":0,"visible":true})");
    TableRegistry::ResetAll();
    StoreGoodsView* cell = NewCell();
    cell->InitRecommondItem(MakeOffer(1101, 1));
    EXPECT_EQ(cell->bg->sprite(), "");
    EXPECT_EQ(cell->name->text(), "书");
}

TEST_F(StoreGoodsViewTest, TheCatPagesFreeOfferReadsFreeWithThePriceStruckAndTheMysteryCellDimsWhenSoldOut) {
    StoreGoodsView* cell = NewCell();
    cell->InitCatShop(MakeOffer(1301, 1, 1, 0, 1));  // priceNow 30
    ASSERT_NE(cell->price_tag.Get(), nullptr);
    EXPECT_EQ(cell->price_tag->price->text(), "免费");
    EXPECT_EQ(cell->price_tag->org_price->text(), "30");

    StoreGoodsView* secret = NewCell();
    secret->InitSecretItem(MakeOffer(1201, 1, 0));
    EXPECT_FLOAT_EQ(secret->icon->color().a, 0.3f);
    secret->InitSecretItem(MakeOffer(1201, 1, 1));
    EXPECT_FLOAT_EQ(secret->icon->color().a, 1.0f);
}

TEST_F(StoreGoodsViewTest, AFashionGroupTitlesItselfByTypeAndFillsTheTemplateOfItsKind) {
    Engine::GameObject* go = Engine::GameObject::Create("group");
    go->AddComponent<Engine::RectTransform>();
    auto* group = go->AddComponent<StoreFashionItemGroupView>();
    group->Init(2, {MakeOffer(2001, 11), MakeOffer(2001, 12)});
    EXPECT_EQ(group->title->text(), "胡须");
    EXPECT_FALSE(Shown(group->suit_temple->transform()->parent()->gameObject()));
    Engine::Transform* others = group->other_temple->transform()->parent();
    EXPECT_TRUE(Shown(others->gameObject()));
    EXPECT_EQ(others->childCount(), 3u) << "the hidden template and two cells";
    group->Init(0, {MakeOffer(1102, 2)});
    EXPECT_EQ(group->title->text(), "套装");
    EXPECT_TRUE(Shown(group->suit_temple->transform()->parent()->gameObject()));
}

TEST_F(StoreGoodsViewTest, TheTabWidgetsShowTheirCharacterOrTypeAndMarkTheChosenOne) {
    Engine::GameObject* roleGo = Engine::GameObject::Create("role");
    roleGo->AddComponent<Engine::RectTransform>();
    auto* role = roleGo->AddComponent<StoreRoleTabView>();
    Character quen;
    quen.id = 2;
    quen.name = "林夜";
    role->Init(quen);
    EXPECT_EQ(role->normal->sprite(), "Video_tab_quen_nomal");
    EXPECT_EQ(role->choose->sprite(), "Video_tab_quen_choose");
    EXPECT_EQ(role->name->text(), "林夜");
    role->ChangeTag(2);
    EXPECT_TRUE(Shown(role->choose));
    EXPECT_FALSE(Shown(role->normal));
    role->ChangeTag(1);
    EXPECT_FALSE(Shown(role->choose));

    Engine::GameObject* typeGo = Engine::GameObject::Create("type");
    typeGo->AddComponent<Engine::RectTransform>();
    auto* type = typeGo->AddComponent<StoreTypeTabView>();
    type->Init(2);
    EXPECT_EQ(type->icon->sprite(), "Suit_icon_jacket");
    EXPECT_EQ(type->label->text(), "上衣");
    EXPECT_FALSE(Shown(type->hint));
    type->ChangeTag(2);
    EXPECT_TRUE(Shown(type->choose));
    type->ChangeTag(0);
    EXPECT_FALSE(Shown(type->choose));
}

}  // namespace
}  // namespace Norvane::storetest
