/*
 * Fills a goods cell in the layouts of the store, its detail pop-up and the events. Store layouts
 * begin with InitCommon, which binds the parts, joins the offer to its table row and sets price
 * tag, amount and marks; the layout then adds icon or card, background and price. Event layouts
 * begin with InitActivityCommon instead, which takes its values from the caller's row and reads
 * the state numbers differently. A cell may be filled more than once, so the helpers replace or
 * clear what an earlier fill left.
 */
#include "shop/StoreGoodsView.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/GoodsData.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {
namespace {

using SpriteMap = std::map<int, std::string>;

// These maps go from rarity to background sprite. Some have no entry for 0, and none has one for
// -1, which the layouts pass when the table row is missing; SetBackground then clears the picture.
const SpriteMap kRecommendItemBg{{1, "Shop_img_card_blue1"}, {2, "Shop_img_card_yellow1"}, {3, "Shop_img_card_Orange1"}};
// Rarities 0 and 3 share a sprite here, and InitRecommondFashion gives both the same effect.
const SpriteMap kRecommendFashionBg{
    {0, "Shop_img_card_Orange2"}, {1, "Shop_img_card_blue2"}, {2, "Shop_img_card_yellow2"}, {3, "Shop_img_card_Orange2"}};
const SpriteMap kPropBg{
    {0, "Shop_img_Prop_limitedbg"}, {1, "Shop_img_Prop_bluebg1"}, {2, "Shop_img_Prop_yellowbg1"}, {3, "Shop_img_Prop_Orange1"}};
const SpriteMap kSecretBg{{1, "Shop_img_round_blue"}, {2, "Shop_img_round_yellow"}, {3, "Shop_img_round_Orange"}};
const SpriteMap kFashionSuitBg{
    {0, "Shop_img_Prop_limitedbg"}, {1, "Shop_img_Prop_bluebg2"}, {2, "Shop_img_Prop_yellowbg2"}, {3, "Shop_img_Prop_Orangebg2"}};
const SpriteMap kDetailSuitBg{
    {0, "Com_img_suitbg_04"}, {1, "Com_img_suitbg_01"}, {2, "Com_img_suitbg_02"}, {3, "Com_img_suitbg_03"}};
const SpriteMap kDetailPieceBg{
    {0, "Com_img_itembg_03"}, {1, "Com_img_itembg_01"}, {2, "Com_img_itembg_02"}, {3, "Com_img_itembg_03"}};
const SpriteMap kDetailItemBg{{1, "Com_img_itembg_01"}, {2, "Com_img_itembg_02"}, {3, "Com_img_itembg_03"}};
const SpriteMap kActivityItemBg{
    {0, "Com_img_itembg_04"}, {1, "Com_img_itembg_01"}, {2, "Com_img_itembg_02"}, {3, "Com_img_itembg_03"}};
const SpriteMap kActivitySuitBg{
    {0, "Com_img_suitbg_08"}, {1, "Com_img_suitbg_05"}, {2, "Com_img_suitbg_06"}, {3, "Com_img_suitbg_07"}};

// The three lookups can return null, so the layouts give a fallback for the name, rarity and badge
// they read from the row.
const Item* ItemRow(int id) { return ItemModel::Instance().GetItemById(id); }
const Fashion* OutfitRow(int id) { return FashionModel::Instance().GetFashionById(id); }
const ArticleAttr* CardRow(int id) { return ArticleAttrModel::Instance().GetArticleAttrById(id); }

bool OnSale(int onSale) { return onSale == 1 || onSale == 2; }

}  // namespace

void StoreGoodsView::Bind() {
    // ShowOnly and both common inits call this, so a cell can be filled without a separate setup
    // step.
    if (bound_) return;
    bound_ = true;
    bg = PanelParts::Get<Engine::Image>(this, "bg");
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    card_reference = PanelParts::Get<Engine::GameObject>(this, "card_reference");
    role = PanelParts::Get<Engine::Image>(this, "role");
    num = PanelParts::Get<Engine::Text>(this, "num_bg/num");
    name = PanelParts::Get<Engine::Text>(this, "name");
    price_mark = PanelParts::Get<Engine::GameObject>(this, "price_mark");
    owned_num = PanelParts::Get<Engine::Text>(this, "owned_num");
    // A button on the cell itself comes first and makes the whole cell take the tap; a child named
    // button is used only when there is none.
    button = gameObject()->GetComponent<Engine::Button>();
    if (!button) button = PanelParts::Get<Engine::Button>(this, "button");
    // The marks are optional: a template without them has none.
    Engine::GameObject* root = gameObject();
    if (PanelParts::Find<Engine::GameObject>(root, "sale")) sale = PanelParts::Get<Engine::Image>(root, "sale");
    locked = PanelParts::Find<Engine::GameObject>(root, "locked");
    sold_out = PanelParts::Find<Engine::GameObject>(root, "sold_out");
}

void StoreGoodsView::ShowOnly() {
    // The button is unknown until the parts are bound.
    Bind();
    // A cell that only shows its goods (a detail's) takes no tap: a button made for it goes.
    if (Engine::Button* b = button; b && b->gameObject() != gameObject()) PanelParts::SetShown(b->gameObject(), false);
}

// Replaces the price tag on each fill. The old one is taken off its parent before it is destroyed,
// so price_mark holds only the new tag even if the destruction takes effect later. Without a
// price_mark there is no tag, and StorePrice does nothing.
PriceTagView* StoreGoodsView::NewPriceTag(bool shown) {
    if (PriceTagView* old = price_tag.Get()) {
        old->transform()->SetParent(nullptr);
        Engine::Destroy(old->gameObject());
    }
    PriceTagView* tag = price_mark ? PriceTagView::Create(price_mark->transform()) : nullptr;
    price_tag = tag;
    // A tag that isn't shown still exists and is still given its price.
    if (tag) tag->gameObject()->SetActive(shown);
    return tag;
}

void StoreGoodsView::ShowAmount(int amountTag) {
    PanelParts::SetText(num, std::to_string(amountTag));
    // The badge is the number's parent, num_bg. It shows from 2 upwards: an amount of 5 reads 5,
    // an amount of 1 has no badge. Its layout is fixed after the text is set, since the text
    // changes the width it needs.
    Engine::GameObject* badge = num && num->transform()->parent() ? num->transform()->parent()->gameObject() : nullptr;
    PanelParts::SetShown(badge, amountTag > 1);
    if (amountTag > 1) UIChildren::FixLayoutGroup(badge);
}

void StoreGoodsView::SetBackground(const SpriteMap& byRarity, int rarity, bool nativeSize) {
    if (!bg) return;
    const auto it = byRarity.find(rarity);
    if (it == byRarity.end()) {
        // Clearing the sprite keeps a refilled cell from showing the background of its earlier
        // goods.
        bg->SetSprite(std::string());
        return;
    }
    PanelParts::SetAtlasSprite(bg, it->second);
    // The native size comes from the sprite, so it can only be applied after the sprite is set.
    if (nativeSize) bg->SetNativeSize();
}

// A chr of 0 or less hides the badge. When roleNameRes has no entry for chr, the sprite is
// cleared, so that no earlier character's picture remains.
void StoreGoodsView::SetBadge(int chr) {
    if (!role) return;
    PanelParts::SetShown(role, chr > 0);
    const auto it = roleNameRes.find(chr);
    if (it == roleNameRes.end()) {
        role->SetSprite(std::string());
        return;
    }
    PanelParts::SetAtlasSprite(role, it->second);
    role->transform()->SetLocalScale(Engine::Vector3::one());
    role->SetNativeSize();
}

void StoreGoodsView::ShowItemIcon(int itemId, bool nativeSize) {
    const Item* item = ItemRow(itemId);
    ItemExtension::SetSprite(icon, item ? ItemExtension::GetItemIcon(*item) : nullptr, nativeSize);
}

void StoreGoodsView::ShowOutfitIcon(int outfitId, bool nativeSize) {
    const Fashion* outfit = OutfitRow(outfitId);
    ItemExtension::SetSprite(icon, outfit ? FashionHelp::GetFashionIcon(*outfit) : nullptr, nativeSize);
}

// With a panel the tile is sorted by that panel, and the sorting number is ignored; the number
// counts only when sortBy is null.
void StoreGoodsView::AddCardTile(int cardId, UIPanel* sortBy, int sorting) {
    if (!card_reference) return;
    Cards2dView* tile = Cards2dView::AddTile(card_reference->transform());
    if (!tile) return;
    if (sortBy) tile->Init(CardRow(cardId), sortBy);
    else tile->Init(CardRow(cardId), sorting);
    // The tile only shows the card: a tap is the cell's, which opens the offer's detail.
    if (tile->button) tile->button->SetInteractable(false);
}

void StoreGoodsView::Effect(const char* effectName, Engine::GameObject* parent, UIPanel* sortBy) {
    if (!parent) return;
    if (sortBy) UIEffects::AddEffect(effectName, parent->transform(), sortBy);
    else UIEffects::AddEffect(effectName, parent->transform(), 0);
}

// Shows the price of one piece. It reads info and data, so it belongs after a successful
// InitCommon; event cells leave those unset and price their tag directly.
void StoreGoodsView::StorePrice(Engine::Color color) {
    if (PriceTagView* tag = price_tag.Get()) tag->Init(info.get(), data, 1, color);
}

// Returns false when there is no offer or no row for it, with data left null. A layout must stop
// then, because it reads data without a check.
bool StoreGoodsView::InitCommon(const Offer& goods) {
    Bind();
    info = goods;
    data = goods ? GoodsModel::Instance().GetGoodsById(goods->id()) : nullptr;
    // Null when the store panel isn't open. Effect then falls back to a sorting of 0.
    panel = UIMgr::GetPanel("StorePanel");
    if (!data) {
        Engine::Log::Warn("[ StoreGoodsView:]no goods row {0}", goods ? goods->id() : 0);
        return false;
    }
    // State 1 shows the price, 0 marks the cell as sold out and -1 as locked. Only 0 blocks the
    // tap: a locked cell can still open its detail, which tells how to unlock an outfit.
    const int state = goods->state();
    // First answer for the sale mark: a former price in the row is enough.
    PanelParts::SetShown(sale, data->priceBefore > 0);
    ShowAmount(data->amountTag);
    NewPriceTag(state == 1);
    PanelParts::SetShown(sold_out, state == 0);
    PanelParts::SetShown(locked, state == -1);
    if (button) button->SetInteractable(state != 0);
    // The second answer can only turn the mark on. It needs both the row's typeSale and the
    // offer's on_sale to be 1 or 2, so a running sale is marked even when priceBefore is 0.
    if (sale && (data->typeSale == 1 || data->typeSale == 2) && OnSale(goods->on_sale())) {
        PanelParts::SetAtlasSprite(sale, kSaleSprite);
        sale->SetNativeSize();
        PanelParts::SetShown(sale, true);
    }
    return true;
}

void StoreGoodsView::InitRecommondItem(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Item* item = ItemRow(data->descTypeid);
    ShowItemIcon(data->descTypeid);
    SetBackground(kRecommendItemBg, item ? item->rare : -1);
    PanelParts::SetText(name, item ? item->name : std::string());
    StorePrice(PriceTagView::kLight);
    // Rarity 3 gets the effect, here placed on the background; other layouts put it on the icon or
    // on the whole cell.
    if (item && item->rare == 3) Effect("Effect_Shop_RareGoods01", bg ? bg->gameObject() : nullptr, panel.Get());
}

void StoreGoodsView::InitRecommondFashion(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Fashion* outfit = OutfitRow(data->descTypeid);
    ShowOutfitIcon(data->descTypeid);
    SetBackground(kRecommendFashionBg, outfit ? outfit->rare : -1);
    PanelParts::SetText(name, outfit ? outfit->name : std::string());
    StorePrice(PriceTagView::kLight);
    // Rarity 0 counts as rare here too, unlike in the other outfit layouts, where only 3 gets an
    // effect.
    if (outfit && (outfit->rare == 3 || outfit->rare == 0))
        Effect("Effect_Shop_RareGoods02", bg ? bg->gameObject() : nullptr, panel.Get());
}

void StoreGoodsView::InitCatShop(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Item* item = ItemRow(data->descTypeid);
    ShowItemIcon(data->descTypeid);
    SetBackground(kPropBg, item ? item->rare : -1);
    SetBadge(data->chr);
    // StorePrice isn't used for a free offer, because the price and the 0 to pay are handed to the
    // tag directly, as in the detail pop-up.
    if (goods->free() >= 1) {
        // The first piece is free: the word for free with the normal price struck.
        if (PriceTagView* tag = price_tag.Get()) tag->Init(data->priceType, data->priceNow, 0, PriceTagView::kDark);
    } else {
        StorePrice(PriceTagView::kDark);
    }
    if (item && item->rare == 3) Effect("Effect_Shop_RareGoods03", icon ? icon->gameObject() : nullptr, panel.Get());
}

void StoreGoodsView::InitSecretItem(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Item* item = ItemRow(data->descTypeid);
    ShowItemIcon(data->descTypeid);
    SetBackground(kSecretBg, item ? item->rare : -1);
    SetBadge(data->chr);
    StorePrice(PriceTagView::kLight);
    // White is set explicitly when the goods are available, so a cell that was faded to 0.3 while
    // sold out recovers on its next fill.
    if (icon) icon->SetColor(goods->state() == 0 ? Engine::Color(1, 1, 1, 0.3f) : Engine::Color::white());
    // The effect is created once and kept in secretEfx, then switched on or off by rarity. Adding
    // it on each fill would pile up copies, and one made for a rarity 3 item would stay on when a
    // common one follows.
    if (!secretEfx.Get() && bg) secretEfx = UIEffects::AddEffect("Effect_Shop_RareGoods05", bg->transform(), panel.Get());
    if (Engine::GameObject* efx = secretEfx.Get()) efx->SetActive(item && item->rare == 3);
}

// The card tile takes the place of icon and background, so neither is set. Tile and effect are
// both sorted by the screen passed in, not by the store panel that InitCommon looked up.
void StoreGoodsView::InitDustCard(const Offer& goods, UIPanel* screen) {
    if (!InitCommon(goods)) return;
    const ArticleAttr* card = CardRow(data->descTypeid);
    AddCardTile(data->descTypeid, screen, 0);
    SetBadge(data->chr);
    StorePrice(PriceTagView::kLight);
    if (card && card->rare == 3) Effect("Effect_Shop_RareGoods06", gameObject(), screen);
}

// Looks like InitCatShop, but has no case for a free first piece.
void StoreGoodsView::InitDustOther(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Item* item = ItemRow(data->descTypeid);
    ShowItemIcon(data->descTypeid);
    SetBackground(kPropBg, item ? item->rare : -1);
    SetBadge(data->chr);
    StorePrice(PriceTagView::kDark);
    if (item && item->rare == 3) Effect("Effect_Shop_RareGoods03", icon ? icon->gameObject() : nullptr, panel.Get());
}

void StoreGoodsView::InitFashionSuit(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Fashion* outfit = OutfitRow(data->descTypeid);
    // The suit picture keeps the size given by the layout instead of its native one.
    ShowOutfitIcon(data->descTypeid, false);
    SetBackground(kFashionSuitBg, outfit ? outfit->rare : -1);
    SetBadge(data->chr);
    StorePrice(PriceTagView::kDark);
    if (outfit && outfit->rare == 3) Effect("Effect_Shop_RareGoods04", gameObject(), panel.Get());
}

void StoreGoodsView::InitFashionNormal(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Fashion* outfit = OutfitRow(data->descTypeid);
    ShowOutfitIcon(data->descTypeid);
    // Single pieces share the backgrounds of ordinary props; only suits have their own set.
    SetBackground(kPropBg, outfit ? outfit->rare : -1);
    SetBadge(data->chr);
    StorePrice(PriceTagView::kDark);
    if (outfit && outfit->rare == 3) Effect("Effect_Shop_RareGoods03", icon ? icon->gameObject() : nullptr, panel.Get());
}

void StoreGoodsView::InitDetailFashion(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Fashion* outfit = OutfitRow(data->descTypeid);
    ShowOutfitIcon(data->descTypeid);
    // Type 0 is a suit, the same rule as in StoreFashionItemGroupView. Without an outfit row the
    // piece map is chosen, but the rarity of -1 then leaves the background empty.
    const bool suit = outfit && outfit->type == 0;
    SetBackground(suit ? kDetailSuitBg : kDetailPieceBg, outfit ? outfit->rare : -1, true);
    PanelParts::SetText(name, outfit ? outfit->name : std::string());
    SetBadge(data->chr);
    StorePrice(PriceTagView::kDark);
}

// The tile is sorted by the detail pop-up, so it is drawn with that panel rather than with the
// store behind it. Background and badge are left alone.
void StoreGoodsView::InitDetailCard(const Offer& goods, UIPanel* detail) {
    if (!InitCommon(goods)) return;
    const ArticleAttr* card = CardRow(data->descTypeid);
    AddCardTile(data->descTypeid, detail, 0);
    PanelParts::SetText(name, card ? card->cardName : std::string());
    StorePrice(PriceTagView::kDark);
}

void StoreGoodsView::InitDetailItem(const Offer& goods) {
    if (!InitCommon(goods)) return;
    const Item* item = ItemRow(data->descTypeid);
    ShowItemIcon(data->descTypeid);
    // This map starts at rarity 1, so an item of rarity 0 has no background here.
    SetBackground(kDetailItemBg, item ? item->rare : -1);
    PanelParts::SetText(name, item ? item->name : std::string());
    SetBadge(data->chr);
    StorePrice(PriceTagView::kDark);
}

// ---- event layouts ----

void StoreGoodsView::InitActivityCommon(int activityId, const SprotoType::ActivityGoodsData& goods,
                                        const ActivityGoodsFields& row, Engine::Color normalColor) {
    Bind();
    // Stores the event's own fields and leaves info and data alone, so what follows must read row
    // or activityData, not data.
    activity = activityId;
    activityState = goods.state();
    activityData = row;
    ShowAmount(row.amountTag);
    PriceTagView* tag = NewPriceTag(activityState == 1);
    // The numbers mean something else than in InitCommon: here 1 is for sale, 2 is sold out and 0
    // is locked, while a store offer uses 0 for sold out and -1 for locked. Only the locked state
    // blocks the tap here, so a sold-out event cell still reacts.
    PanelParts::SetShown(sold_out, activityState == 2);
    PanelParts::SetShown(locked, activityState == 0);
    if (tag) tag->InitForActivity(activityId, row.priceType, row.price, normalColor);
    if (button) button->SetInteractable(activityState != 0);
}

void StoreGoodsView::InitActivityItem(int activityId, const SprotoType::ActivityGoodsData& goods,
                                      const ActivityGoodsFields& row) {
    InitActivityCommon(activityId, goods, row, PriceTagView::kEvent);
    // showId is the key into the table that fits the layout: items here, cards or outfits in the
    // methods below. The caller must pick the method that matches the goods.
    const Item* item = ItemRow(row.showId);
    ShowItemIcon(row.showId);
    SetBackground(kActivityItemBg, item ? item->rare : -1, true);
    // The badge comes from the item's own chr, whereas store layouts take it from the goods row.
    SetBadge(item ? item->chr : 0);
}

void StoreGoodsView::InitActivityCard(int activityId, const SprotoType::ActivityGoodsData& goods,
                                      const ActivityGoodsFields& row, Engine::Color normalColor) {
    // The price color is the caller's choice here; the other event layouts pass kEvent.
    InitActivityCommon(activityId, goods, row, normalColor);
    const ArticleAttr* card = CardRow(row.showId);
    // No panel is passed, so the tile is sorted by the number 0.
    AddCardTile(row.showId, nullptr, 0);
    SetBadge(card ? card->chr : 0);
}

void StoreGoodsView::InitActivityFashionSuit(int activityId, const SprotoType::ActivityGoodsData& goods,
                                             const ActivityGoodsFields& row) {
    InitActivityCommon(activityId, goods, row, PriceTagView::kEvent);
    const Fashion* outfit = OutfitRow(row.showId);
    ShowOutfitIcon(row.showId, false);
    // Suits have a background map of their own, and the picture is set to its native size, while
    // the icon keeps the layout's size.
    SetBackground(kActivitySuitBg, outfit ? outfit->rare : -1, true);
    SetBadge(outfit ? outfit->chr : 0);
}

void StoreGoodsView::InitActivityFashionNormal(int activityId, const SprotoType::ActivityGoodsData& goods,
                                               const ActivityGoodsFields& row) {
    InitActivityCommon(activityId, goods, row, PriceTagView::kEvent);
    const Fashion* outfit = OutfitRow(row.showId);
    ShowOutfitIcon(row.showId);
    // Single outfit pieces use the same backgrounds as event items.
    SetBackground(kActivityItemBg, outfit ? outfit->rare : -1, true);
    SetBadge(outfit ? outfit->chr : 0);
}

}  // namespace Norvane
