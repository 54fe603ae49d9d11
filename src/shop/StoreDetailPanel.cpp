/*
 * Shows one store offer in a pop-up and sends its purchase. Open wraps the offer in panel data;
 * InitUI then finds the parts, joins the offer (info) to its table row (data) and fills the one
 * cell that KindOf picks. Quantity changes go through SetNumber, which limits the value and
 * redraws the price, so info, data and priceTag have to be set before it runs. OnBuyClick sends
 * the current quantity and closes the panel without waiting, so the reply is handled by a free
 * function that works from copied values.
 */
#include "shop/StoreDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "mail/DialogItems.h"
#include "outfits/FashionModel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "shop/GoodsModel.h"
#include "shop/PriceTagView.h"
#include "shop/StoreGoodsView.h"
#include "shop/StoreProxy.h"
#include "items/store/ItemProxy.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "cards/collection/NewCardUnlockPanel.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

enum class Kind { Outfit, Card, Item };

// Item is the fallback, not a tested case: typeMain 1 with typeSub 2, or typeMain 5 with typeSub
// 2, ends up there. A new kind of goods therefore gets the item cell and is looked up in ItemModel
// until it has a case here.
Kind KindOf(const Goods& row) {
    if ((row.typeMain == 1 && (row.typeSub == 1 || row.typeSub == 3)) || row.typeMain == 2) return Kind::Outfit;
    if (row.typeMain == 5 && row.typeSub == 1) return Kind::Card;
    return Kind::Item;
}

// The sold row's own description.
std::string OwnDescription(const Goods& row) {
    // descTypeid is a key into a different table for each kind, so the kind must be settled before
    // the lookup. A missing row gives an empty text.
    if (KindOf(row) == Kind::Outfit) {
        const Fashion* outfit = FashionModel::Instance().GetFashionById(row.descTypeid);
        return outfit ? outfit->desc : std::string();
    }
    if (row.typeMain == 5 && row.typeSub == 1) {
        const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(row.descTypeid);
        return card ? card->cardDesc : std::string();
    }
    const Item* item = ItemModel::Instance().GetItemById(row.descTypeid);
    return item ? item->desc : std::string();
}

// What a buy reply needs of the row it was sent for.
struct Bought {
    int typeMain = 0;
    int typeSub = 0;
    int descTypeid = 0;
};

void OnBuyReply(const Bought& row, const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PBuyGoods::response>(reply);
    // A reply that is null, of another type or with a non-zero result ends here without any
    // message to the player.
    if (!rsp || rsp->result() != 0) return;
    // The card case stands before the check of the item list, so the new-card pop-up opens even
    // when the reply carries no items. Its id comes from the row that was bought, not from the
    // reply.
    if (row.typeMain == 5 && row.typeSub == 1) {
        auto open = std::make_shared<NewCardUnlockPanelData>();
        open->id = row.descTypeid;
        UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::Level3, open);
        return;
    }
    if (!rsp->data()) return;
    for (const auto& item : *rsp->data())
        if (item) MessageTips::Show(DialogItemOf(*item));
}

}  // namespace

NORVANE_REGISTER_PANEL(StoreDetailPanel)

void StoreDetailPanel::Open(const std::shared_ptr<SprotoType::GoodsData>& offer) {
    auto open = std::make_shared<StoreDetailPanelData>();
    open->goodsData = offer;
    UIMgr::OpenPanel<StoreDetailPanel>(UILevel::Level2, open, true);
}

void StoreDetailPanel::ProcessMsg(int eventId, QMsg*) { ShowLog(fmt::format("ProcessMsg {0} is not taken", eventId)); }

// Adds the view when the object has none, so a plain object in the layout will do. ShowOnly also
// binds the cell's parts. The result is null when the path yields no object.
StoreGoodsView* StoreDetailPanel::Cell(const char* path) {
    Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(this, path);
    StoreGoodsView* cell = go ? go->GetOrAddComponent<StoreGoodsView>() : nullptr;
    if (cell) cell->ShowOnly();
    return cell;
}

void StoreDetailPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<StoreDetailPanelData>(uiData);
    // Empty data stands in when none of this type was passed, so mData can be read below and the
    // null offer takes the branch for missing goods.
    if (!mData) mData = std::make_shared<StoreDetailPanelData>();
    playerInfoProxy = ProxyManager::GetProxy<PlayerInfoProxy>();
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    bg = PanelParts::Get<Engine::GameObject>(this, "bg");
    title = PanelParts::Get<Engine::Text>(this, "bg/title");
    infos = PanelParts::Get<Engine::GameObject>(this, "bg/infos");
    card = Cell("bg/infos/card");
    fashion = Cell("bg/infos/fashion");
    item = Cell("bg/infos/item");
    stock_content = PanelParts::Get<Engine::GameObject>(this, "bg/infos/stock_content");
    stock = PanelParts::Get<Engine::Text>(this, "bg/infos/stock_content/stock");
    detail = PanelParts::Get<Engine::Text>(this, "bg/infos/detail");
    activity_tips = PanelParts::Get<Engine::Text>(this, "bg/infos/activity_tips");
    buttons = PanelParts::Get<Engine::GameObject>(this, "bg/buttons");
    number_setting = PanelParts::Get<Engine::GameObject>(this, "bg/buttons/number_setting");
    // These paths start at number_setting, not at the panel.
    number_setting_num = PanelParts::Get<Engine::Text>(number_setting, "num");
    number_setting_sub = PanelParts::Get<Engine::Button>(number_setting, "sub");
    number_setting_add = PanelParts::Get<Engine::Button>(number_setting, "add");
    number_setting_subs = PanelParts::Get<Engine::Button>(number_setting, "subs");
    number_setting_adds = PanelParts::Get<Engine::Button>(number_setting, "adds");
    buy = PanelParts::Get<Engine::Button>(this, "bg/buttons/buy");
    buy_label = PanelParts::Get<Engine::Text>(this, "bg/buttons/buy/label");
    locked = PanelParts::Get<Engine::Button>(this, "bg/buttons/locked");

    UIBlur::GenerateBlurBackground(cover, true);
    info = mData->goodsData;
    data = info ? GoodsModel::Instance().GetGoodsById(info->id()) : nullptr;
    // Everything that depends on the kind starts hidden, because the code below only turns parts
    // on: the switch shows one cell, and Describe touches the stock for items alone. Without this,
    // whatever the layout left active would stay visible.
    PanelParts::SetShown(card, false);
    PanelParts::SetShown(fashion, false);
    PanelParts::SetShown(item, false);
    PanelParts::SetShown(stock_content, false);
    // Past this return info and data are both set. The rest of InitUI and Describe use them
    // without a check.
    if (!info || !data) {
        // Nothing to sell: no buying, no quantity.
        ShowLog(fmt::format("no goods row for offer {0}", info ? info->id() : 0));
        PanelParts::SetShown(number_setting, false);
        PanelParts::SetShown(buy, false);
        PanelParts::SetShown(locked, false);
        PanelParts::SetShown(activity_tips, false);
        return;
    }
    PanelParts::SetText(title, data->name);
    switch (KindOf(*data)) {
        case Kind::Outfit:
            fashion->InitDetailFashion(info);
            PanelParts::SetShown(fashion, true);
            break;
        case Kind::Card:
            card->InitDetailCard(info, this);
            PanelParts::SetShown(card, true);
            break;
        case Kind::Item:
            item->InitDetailItem(info);
            PanelParts::SetShown(item, true);
            break;
    }
    Describe();

    // The tag must be in place before SetNumber, which draws the price only if priceTag is set.
    priceTag = buy ? buy->gameObject()->GetComponentInChildren<PriceTagView>(true) : nullptr;
    if (!priceTag && buy) priceTag = PriceTagView::Create(buy->transform());
    // Resets the quantity and draws the regular price. The free case below overwrites that price,
    // so it has to come second; the next SetNumber brings the regular price back, while the label
    // keeps its text.
    SetNumber(1);
    if (info->free() > 0) {
        PanelParts::SetText(buy_label, "首次免费");
        if (priceTag) priceTag->Init(data->priceType, data->priceNow, 0, PriceTagView::kDark);
    }
    // State 1 can be bought and -1 is locked. With any other state, such as 0, neither button
    // shows. The quantity choice also needs multiBuy above 0.
    const int state = info->state();
    PanelParts::SetShown(number_setting, state == 1 && data->multiBuy > 0);
    PanelParts::SetShown(locked, state == -1);
    PanelParts::SetShown(buy, state == 1);
    if (info->on_sale() == 1 || info->on_sale() == 2) {
        const DateTime end = TimeManager::GetCurrentDateTime(data->inactiveTime);
        // Month, day, hour and minute are padded to two digits: 5 January 2030, 9:07 reads
        // 2030/01/05 09:07.
        PanelParts::SetText(activity_tips, fmt::format("特惠活动截止时间 {0:04}/{1:02}/{2:02} {3:02}:{4:02}", end.Year(),
                                                       end.Month(), end.Day(), end.Hour(), end.Minute()));
        PanelParts::SetShown(activity_tips, true);
    } else {
        PanelParts::SetShown(activity_tips, false);
    }
    PanelParts::SetShown(bg, true);
    // Runs after all parts are shown or hidden, and from the inside out: bg holds infos and
    // buttons, so their sizes must be settled first.
    UIChildren::FixLayoutGroup(infos);
    UIChildren::FixLayoutGroup(buttons);
    UIChildren::FixLayoutGroup(bg);
}

void StoreDetailPanel::Describe() {
    const Kind kind = KindOf(*data);
    std::string text;
    // Only a locked outfit swaps its text for the unlock condition. Otherwise a goodsDesc of "-1"
    // asks for the sold row's own description; an empty goodsDesc is shown as it is.
    if (kind == Kind::Outfit && info->state() == -1) text = data->unlockDesc;
    else text = data->goodsDesc == "-1" ? OwnDescription(*data) : data->goodsDesc;
    PanelParts::SetText(detail, text);
    if (kind != Kind::Item) return;
    // Without an item row the stock stays hidden, as InitUI left it. An item the player doesn't
    // hold counts as 0, and a buyLimit of 1 hides the stock. The parcel check has to follow, since
    // it overrides what is shown here.
    if (ItemModel::Instance().GetItemById(data->descTypeid)) {
        const ItemProxy* bag = ProxyManager::GetProxy<ItemProxy>();
        const auto held = bag ? bag->GetItemData(data->descTypeid) : nullptr;
        PanelParts::SetText(stock, "库存：" + std::to_string(held ? held->count() : 0));
        PanelParts::SetShown(stock_content, data->buyLimit != 1);
    }
    // The express parcel shows no stock.
    if (data->typeMain == 3 && data->typeSub == 0) PanelParts::SetShown(stock_content, false);
}

void StoreDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover, this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(buy, this, [this] { OnBuyClick(); });
    // The four buttons pass raw sums and leave the range to SetNumber: 95 + 10 arrives as 105 and
    // becomes 99, 1 - 10 arrives as -9 and becomes 1.
    UIInput::AddOnClickEvent(number_setting_add, this, [this] { SetNumber(number + 1); });
    UIInput::AddOnClickEvent(number_setting_sub, this, [this] { SetNumber(number - 1); });
    UIInput::AddOnClickEvent(number_setting_adds, this, [this] { SetNumber(number + 10); });
    UIInput::AddOnClickEvent(number_setting_subs, this, [this] { SetNumber(number - 10); });
}

// Works from its argument, not from the old quantity. Asked for 11 with a balance of 250 and a
// price of 100, q is 11, 250 / 100 gives 2, and number becomes 2. With a balance of 50 the
// division gives 0, which the last step raises to 1.
void StoreDetailPanel::SetNumber(int n) {
    const int q = std::clamp(n, 1, kMaxNumber);
    int limit = q;
    // The test for a price above 0 also keeps the division below from dividing by zero.
    if (data && data->priceNow > 0) {
        int balance = 0;
        // Without a proxy, or with a priceType outside 1 to 3, the balance stays 0 and the
        // quantity ends at 1.
        if (playerInfoProxy && data->priceType >= 1 && data->priceType <= 3) balance = playerInfoProxy->GetAccount(data->priceType);
        limit = std::min(q, balance / data->priceNow);
    }
    number = std::max(1, limit);
    if (priceTag) priceTag->Init(info.get(), data, number, PriceTagView::kDark);
    PanelParts::SetText(number_setting_num, std::to_string(number));
}

void StoreDetailPanel::OnBuyClick() {
    // The method is public, so it checks for itself and doesn't rely on the buy button being
    // hidden.
    if (!info || !data) return;
    StoreProxy* store = ProxyManager::GetProxy<StoreProxy>();
    if (!store) return;
    // Copied by value, because the panel is closed before the reply comes; the callback must not
    // capture this.
    const Bought row{data->typeMain, data->typeSub, data->descTypeid};
    // The request names the offer by idx, while the table row was found by id.
    store->RequestBuyGoods(info->idx(), data->typeMain, number, [row](const RecordPtr& reply) { OnBuyReply(row, reply); });
    UIMgr::ClosePanel<StoreDetailPanel>(true);
}

// Drops only the pointers to parts, priceTag among them as it sits below buy. The offer, its row
// and the quantity keep their values.
void StoreDetailPanel::ClearUIComponents() {
    cover = nullptr;
    bg = nullptr;
    title = nullptr;
    infos = nullptr;
    card = fashion = item = nullptr;
    stock_content = nullptr;
    stock = detail = activity_tips = nullptr;
    buttons = number_setting = nullptr;
    number_setting_num = nullptr;
    number_setting_sub = number_setting_add = number_setting_subs = number_setting_adds = nullptr;
    buy = locked = nullptr;
    buy_label = nullptr;
    priceTag = nullptr;
}

}  // namespace Norvane
