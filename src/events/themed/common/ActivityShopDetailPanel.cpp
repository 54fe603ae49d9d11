/*
 * Shows one event goods in a pop-up and keeps the chosen count, the total and the buy button in
 * step with the balance. InitUI binds the parts, fills the cell that fits the goods' kind, sets
 * the count to 1 and lets the server state decide which buttons appear. From then on the selector
 * buttons all go through SetNumber, which reads the balance again, bounds the count and redraws
 * the total. A missing goods row is tolerated throughout: it counts as price 0 with empty texts.
 */
#include "events/themed/common/ActivityShopDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "items/store/ItemProxy.h"
#include "outfits/FashionModel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "shop/PriceTagView.h"
#include "shop/StoreGoodsView.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <string>

namespace Norvane {

namespace {

constexpr Engine::Color kCardPriceColor = Rgb8(63, 53, 41);
constexpr Engine::Color kTotalColor = Rgb8(60, 86, 96);
// Price types below this are looked up in the player's account, the rest in the event's own
// currencies: 3 goes to the account, 10 to the event.
constexpr int kFirstEventCurrency = 10;

// The values are matched by position, and all four are ints, so a changed order would compile and
// show wrong figures.
ActivityGoodsFields Fields(const ActivityGoods& row) { return {row.showId, row.priceType, row.price, row.amountTag}; }

}  // namespace

void ActivityShopDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

void ActivityShopDetailPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<ActivityShopDetailPanelData>(uiData);
    // An opening without usable data gets an empty record, so the reads of mData further down need
    // no null check.
    if (!mData) mData = std::make_shared<ActivityShopDetailPanelData>();
    // The type is registered ahead of the three cell look-ups that ask for it, and the Has check
    // keeps a second opening from adding it twice.
    if (!Engine::ComponentTypes::Has(StoreGoodsView::TypeName)) Engine::ComponentTypes::Add<StoreGoodsView>(StoreGoodsView::TypeName);
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    // The body is fetched as hidden and shown only near the end, when its texts and cells are
    // filled.
    bg_ = PanelParts::Get<Engine::GameObject>(this, "bg", PanelParts::kHidden);
    title_ = PanelParts::Get<Engine::Text>(this, "bg/title");
    infos_ = PanelParts::Get<Engine::GameObject>(this, "bg/infos");
    item_ = PanelParts::Get<StoreGoodsView>(this, "bg/infos/item");
    card_ = PanelParts::Get<StoreGoodsView>(this, "bg/infos/card");
    fashion_ = PanelParts::Get<StoreGoodsView>(this, "bg/infos/fashion");
    for (StoreGoodsView* cell : {item_.Get(), card_.Get(), fashion_.Get()})
        if (cell) cell->ShowOnly();
    stock_content_ = PanelParts::Get<Engine::GameObject>(this, "bg/infos/stock_content");
    stock_ = PanelParts::Get<Engine::Text>(this, "bg/infos/stock_content/stock");
    detail_ = PanelParts::Get<Engine::Text>(this, "bg/infos/detail");
    number_setting_ = PanelParts::Get<Engine::GameObject>(this, "bg/infos/number_setting");
    number_setting_num_ = PanelParts::Get<Engine::Text>(this, "bg/infos/number_setting/number_setting_num");
    sub_ = PanelParts::Get<Engine::Button>(this, "bg/infos/number_setting/number_setting_sub");
    add_ = PanelParts::Get<Engine::Button>(this, "bg/infos/number_setting/number_setting_add");
    subs_ = PanelParts::Get<Engine::Button>(this, "bg/infos/number_setting/number_setting_subs");
    adds_ = PanelParts::Get<Engine::Button>(this, "bg/infos/number_setting/number_setting_adds");
    buttons_ = PanelParts::Get<Engine::GameObject>(this, "bg/buttons");
    buy_ = PanelParts::Get<Engine::Button>(this, "bg/buttons/buy");
    locked_ = PanelParts::Get<Engine::Button>(this, "bg/buttons/locked");
    left_num_label_ = PanelParts::Get<Engine::GameObject>(this, "bg/left_num_label");
    left_num_ = PanelParts::Get<Engine::Text>(this, "bg/left_num_label/left_num");

    // Nested canvases (a card face) draw above the pop-up's own layer.
    if (const Engine::Canvas* own = gameObject()->GetComponent<Engine::Canvas>())
        for (Engine::Canvas* nested : gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
            if (nested != own) nested->SetSortingOrder(nested->sortingOrder() + own->sortingOrder());

    // Without a server state a fresh record stands in, so info can be dereferenced from here on.
    info = mData->info ? mData->info : std::make_shared<SprotoType::ActivityGoodsData>();
    // The goods row is borrowed, not owned, so it must outlive the panel's use of it. Null is
    // allowed and skips the whole choice of cell below.
    data = mData->data;
    playerInfoProxy = ProxyManager::GetProxy<PlayerInfoProxy>();
    PanelParts::SetText(title_.Get(), data ? data->name : std::string());
    // Everything the switch may show is hidden first, so exactly the matching cell appears, and a
    // kind outside the five leaves all three hidden.
    PanelParts::SetShown(fashion_.Get(), false);
    PanelParts::SetShown(item_.Get(), false);
    PanelParts::SetShown(card_.Get(), false);
    PanelParts::SetShown(stock_content_.Get(), false);
    const int activityId = mData->activityId;
    if (data) {
        switch (data->type) {
            case ActivityGoods::kItem:
            case ActivityGoods::kLimitedItem: {
                PanelParts::SetShown(item_.Get(), true);
                if (StoreGoodsView* cell = item_.Get()) cell->InitActivityItem(activityId, *info, Fields(*data));
                const Item* row = ItemModel::Instance().GetItemById(data->showId);
                const ItemProxy* bag = ProxyManager::GetProxy<ItemProxy>();
                // No bag and no such item in the bag both read as a stock of 0.
                const auto held = bag ? bag->GetItemData(data->showId) : nullptr;
                PanelParts::SetText(stock_.Get(), "库存：" + (held ? std::to_string(held->count()) : std::string("0")));
                // A purchase limit of exactly 1 hides the stock line; a limit of 99, or of 0,
                // keeps it.
                PanelParts::SetShown(stock_content_.Get(), data->buyLimit != 1);
                // An item without its row has no description to show.
                PanelParts::SetText(detail_.Get(), row ? row->desc : std::string());
                break;
            }
            case ActivityGoods::kCard: {
                PanelParts::SetShown(card_.Get(), true);
                if (StoreGoodsView* cell = card_.Get()) cell->InitActivityCard(activityId, *info, Fields(*data), kCardPriceColor);
                // For a card, showId is a key into the article table, not the item table; a
                // missing row empties the description.
                const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(data->showId);
                PanelParts::SetText(detail_.Get(), card ? card->cardDesc : std::string());
                break;
            }
            case ActivityGoods::kSuit:
            case ActivityGoods::kOutfit: {
                PanelParts::SetShown(fashion_.Get(), true);
                if (StoreGoodsView* cell = fashion_.Get()) {
                    // Sets and single pieces share the cell and the description look-up and differ
                    // only in how the cell is filled.
                    if (data->type == ActivityGoods::kSuit) cell->InitActivityFashionSuit(activityId, *info, Fields(*data));
                    else cell->InitActivityFashionNormal(activityId, *info, Fields(*data));
                }
                const Fashion* outfit = FashionModel::Instance().GetFashionById(data->showId);
                PanelParts::SetText(detail_.Get(), outfit ? outfit->desc : std::string());
                break;
            }
            default: break;
        }
    }
    if (Engine::Button* b = buy_.Get()) {
        // A tag already below the button is reused even if inactive, otherwise one is made. This
        // has to come before SetNumber, which writes the first total into it.
        PriceTagView* tag = b->gameObject()->GetComponentInChildren<PriceTagView>(true);
        if (!tag) tag = PriceTagView::Create(b->transform());
        priceTag_ = tag;
    }
    SetNumber(1);
    // State 1 shows buy, -1 shows locked, and other values such as 0 or 2 show neither. The count
    // selector also needs a row that allows several at once.
    const int state = static_cast<int>(info->state());
    PanelParts::SetShown(number_setting_.Get(), state == 1 && data && data->multiBuy);
    PanelParts::SetShown(locked_.Get(), state == -1);
    PanelParts::SetShown(buy_.Get(), state == 1);
    // The remaining count needs both state 1 and a count above 0. Its text is set in either case,
    // so a hidden line still holds the number.
    PanelParts::SetShown(left_num_label_.Get(), state == 1 && info->left_count() > 0);
    PanelParts::SetText(left_num_.Get(), std::to_string(info->left_count()));
    PanelParts::SetShown(bg_.Get(), true);
    // The inner groups are laid out before bg, whose size depends on theirs, and all of them after
    // the parts have been shown or hidden.
    UIChildren::FixLayoutGroup(infos_.Get());
    UIChildren::FixLayoutGroup(buttons_.Get());
    UIChildren::FixLayoutGroup(bg_.Get());
}

void ActivityShopDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    // The call goes through the virtual OnBuyClick, so a derived panel only overrides that method
    // and need not register again. The locked button gets no handler here.
    UIInput::AddOnClickEvent(buy_.Get(), this, [this] { OnBuyClick(); });
    UIInput::AddOnClickEvent(sub_.Get(), this, [this] { Onnumber_setting_subClick(); });
    UIInput::AddOnClickEvent(add_.Get(), this, [this] { Onnumber_setting_addClick(); });
    UIInput::AddOnClickEvent(subs_.Get(), this, [this] { Onnumber_setting_subsClick(); });
    UIInput::AddOnClickEvent(adds_.Get(), this, [this] { Onnumber_setting_addsClick(); });
}

// A missing proxy counts as a balance of 0, which leaves priced goods unbuyable and free ones
// available.
int ActivityShopDetailPanel::Balance(int priceType) const {
    if (priceType < kFirstEventCurrency) return playerInfoProxy ? playerInfoProxy->GetAccount(priceType) : 0;
    const ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    return events ? events->GetActivityCurrencyNum(mData ? mData->activityId : 0, priceType) : 0;
}

// Bounds the wanted count in three steps: into 1 to 99, down to what the balance affords, then
// back up to at least 1. With price 10 and balance 70, a wish for 11 becomes 7. With balance 5 the
// division gives 0, the count returns to 1, and the total of 10 turns the buy button off.
void ActivityShopDetailPanel::SetNumber(int n) {
    const int priceType = data ? data->priceType : 0;
    const int price = data ? data->price : 0;
    const int balance = Balance(priceType);
    int chosen = std::clamp(n, 1, kMaxNumber);
    // Free goods are bounded by the count limit alone.
    if (price > 0) chosen = std::min(chosen, balance / price);
    // The lower bound is applied last because the balance limit can push the count to 0. The
    // selector thus shows 1 even when not a single unit is affordable.
    number = std::max(chosen, 1);
    // For a positive price the total fits an int again below: it is either at most the balance or
    // the price of one unit.
    const long long total = static_cast<long long>(number) * price;
    if (PriceTagView* tag = priceTag_.Get())
        tag->InitForActivity(mData ? mData->activityId : 0, priceType, static_cast<int>(total), kTotalColor);
    PanelParts::SetText(number_setting_num_.Get(), std::to_string(number));
    // The comparison includes equality, so spending the whole balance is allowed, and free goods
    // stay buyable at balance 0.
    if (Engine::Button* b = buy_.Get()) b->SetInteractable(balance >= total);
}

void ActivityShopDetailPanel::OncoverClick() { CloseSelf(true); }

// These accessors pass on what the refs hold, which is null once ClearUIComponents has run, so
// callers should be ready for that.
Engine::Button* ActivityShopDetailPanel::buy() const { return buy_.Get(); }
Engine::Button* ActivityShopDetailPanel::locked() const { return locked_.Get(); }
Engine::GameObject* ActivityShopDetailPanel::number_setting() const { return number_setting_.Get(); }
Engine::GameObject* ActivityShopDetailPanel::stock_content() const { return stock_content_.Get(); }
Engine::GameObject* ActivityShopDetailPanel::left_num_label() const { return left_num_label_.Get(); }
Engine::Text* ActivityShopDetailPanel::title() const { return title_.Get(); }
Engine::Text* ActivityShopDetailPanel::stock() const { return stock_.Get(); }
Engine::Text* ActivityShopDetailPanel::detail() const { return detail_.Get(); }
Engine::Text* ActivityShopDetailPanel::number_setting_num() const { return number_setting_num_.Get(); }
Engine::Text* ActivityShopDetailPanel::left_num() const { return left_num_.Get(); }
StoreGoodsView* ActivityShopDetailPanel::item() const { return item_.Get(); }
StoreGoodsView* ActivityShopDetailPanel::card() const { return card_.Get(); }
StoreGoodsView* ActivityShopDetailPanel::fashion() const { return fashion_.Get(); }
PriceTagView* ActivityShopDetailPanel::priceTag() const { return priceTag_.Get(); }

// Lets go of the bound parts only. The goods row, its state and the chosen number keep their
// values until InitUI sets them again.
void ActivityShopDetailPanel::ClearUIComponents() {
    priceTag_.Reset();
    cover_.Reset();
    buy_.Reset();
    locked_.Reset();
    sub_.Reset();
    add_.Reset();
    subs_.Reset();
    adds_.Reset();
    bg_.Reset();
    infos_.Reset();
    buttons_.Reset();
    stock_content_.Reset();
    number_setting_.Reset();
    left_num_label_.Reset();
    title_.Reset();
    stock_.Reset();
    detail_.Reset();
    number_setting_num_.Reset();
    left_num_.Reset();
    item_.Reset();
    card_.Reset();
    fashion_.Reset();
}

}  // namespace Norvane
