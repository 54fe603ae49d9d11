/*
 * Shows one goods row for sale and sends the purchase. InitUI takes the goods row from the panel
 * data and looks up the parts; OnShow then runs RefreshData, which fetches the matching shop row,
 * fills the item or card layout and decides whether buying is possible. Selector changes reach
 * OnValueChanged, which stores buyCount and redraws the total. A click on buy compares that total
 * with Balance and, if it is covered, passes the request to the current CollectMapEvent, whose
 * callback closes the panel.
 */
#include "festivals/collectmap/ActivityBuyItemPanel.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "festivals/CollectMapEvent.h"
#include "items/store/ItemExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/SelectNumberView.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivityBuyItemPanel)

void ActivityBuyItemPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void ActivityBuyItemPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityBuyItemPanelData>(data);
    // Opening without matching data falls back to a default goods row, because the other methods
    // read mData->goods without checking the pointer.
    if (!mData) mData = std::make_shared<ActivityBuyItemPanelData>();
    CollectMapEvent* family = CollectMapEvent::Current();
    _DrawingMapData = family ? family->GetDrawingMapData() : nullptr;
    _playerInfo = ProxyManager::GetProxy<PlayerInfoProxy>();
    closeBtn_ = PanelParts::Get<Engine::Button>(this, "closeBtn");
    buyBtn_ = PanelParts::Get<Engine::Button>(this, "buyBtn");
    itemname_ = PanelParts::Get<Engine::Text>(this, "itemname");
    itemDesc_ = PanelParts::Get<Engine::Text>(this, "itemDesc");
    itemRoot_ = PanelParts::Get<Engine::Image>(this, "itemRoot");
    itemicon_ = PanelParts::Get<Engine::Image>(this, "itemRoot/itemicon");
    itemcount_ = PanelParts::Get<Engine::Text>(this, "itemRoot/itemcount");
    cardRoot_ = PanelParts::Get<Engine::Image>(this, "cardRoot", PanelParts::kHidden);
    cards_2D_ = PanelParts::Get<Engine::RectTransform>(this, "cardRoot/cards_2D");
    buydesc_ = PanelParts::Get<Engine::Text>(this, "buydesc");
    remainCount_ = PanelParts::Get<Engine::Text>(this, "remainCount");
    notOpen_ = PanelParts::Get<Engine::Text>(this, "notOpen", PanelParts::kHidden);
    canBuy_ = PanelParts::Get<Engine::GameObject>(this, "canBuy");
    selectNumber_ = PanelParts::Get<SelectNumberView>(this, "canBuy/selectNumber");
}

void ActivityBuyItemPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn_.Get(), this, [this] { OnCloseBtnClick(); });
    UIInput::AddOnClickEvent(buyBtn_.Get(), this, [this] { OnBuyBtnClick(); });
}

void ActivityBuyItemPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Filled on show and not in InitUI, so a later show reads the shop row again.
    RefreshData();
}

void ActivityBuyItemPanel::ClearUIComponents() {
    closeBtn_.Reset();
    buyBtn_.Reset();
    for (auto* t : {&itemname_, &itemDesc_, &itemcount_, &buydesc_, &remainCount_, &notOpen_}) t->Reset();
    itemRoot_.Reset();
    itemicon_.Reset();
    cardRoot_.Reset();
    cards_2D_.Reset();
    tile_.Reset();
    canBuy_.Reset();
    selectNumber_.Reset();
}

bool ActivityBuyItemPanel::InDiamonds() const { return mData->goods.priceType != 0; }

// The balance in the currency of this goods row. A missing player profile or missing map data
// counts as 0, so a positive price is then shown in red and refused.
std::int64_t ActivityBuyItemPanel::Balance() const {
    if (InDiamonds()) return _playerInfo && _playerInfo->playerInfo ? _playerInfo->playerInfo->diamond() : 0;
    return _DrawingMapData ? _DrawingMapData->map_fragment_count() : 0;
}

void ActivityBuyItemPanel::RefreshData() {
    CollectMapEvent* family = CollectMapEvent::Current();
    // The goods row in mData holds the name and price, while this shop row holds the changing
    // part: the pieces left and the sale state. It is null when there is no current event, and
    // left is then 0.
    _GoodsData = family ? family->GetDrawingMapShopData(mData->goods.id) : nullptr;
    const int left = _GoodsData ? _GoodsData->left_count() : 0;
    if (mData->goods.type == ActivityDrawingGoods::kCardGoods) {
        ShowCardInfo();
        PanelParts::SetText(remainCount_.Get(), "");
    } else {
        ShowItemInfo();
        PanelParts::SetText(remainCount_.Get(), DocModel::Instance().GetDocFormatById(kDocLeft, left));
    }
    // A missing shop row is treated like state 0. This runs after ShowItemInfo or ShowCardInfo
    // because both set canBuy themselves; done earlier, the selector could reappear on goods that
    // are not on sale.
    if (!_GoodsData || _GoodsData->state() == 0) {
        PanelParts::SetShown(notOpen_.Get(), true);
        PanelParts::SetShown(canBuy_.Get(), false);
        PanelParts::SetShown(buyBtn_.Get(), false);
        return;
    }
    PanelParts::SetShown(notOpen_.Get(), false);
    PanelParts::SetShown(buyBtn_.Get(), true);
    PanelParts::SetShown(canBuy_.Get(), mData->goods.multiBuy);
    PlaceBuyButton(mData->goods.multiBuy);
}

// The button moves only sideways: x is 176.72 beside the selector and 56 without it, with the same
// y.
void ActivityBuyItemPanel::PlaceBuyButton(bool withSelector) {
    if (buyBtn_) buyBtn_->transform()->SetLocalPosition(posConfig[withSelector ? 0 : 1]);
}

void ActivityBuyItemPanel::ShowItemInfo() {
    const ActivityDrawingGoods& goods = mData->goods;
    PanelParts::SetShown(itemRoot_.Get(), true);
    PanelParts::SetShown(cardRoot_.Get(), false);
    // The icon and description come from the item table, while the name and amount come from the
    // goods row, so an unknown showId still leaves the pop-up with a name and price.
    if (const Item* row = ItemModel::Instance().GetItemByIdFast(goods.showId)) {
        ItemExtension::SetSprite(itemicon_.Get(), ItemExtension::GetItemIcon(*row), true);
        PanelParts::SetText(itemDesc_.Get(), row->desc);
    }
    PanelParts::SetText(itemcount_.Get(), std::to_string(goods.amountTag));
    PanelParts::SetText(itemname_.Get(), goods.name);
    if (goods.multiBuy) {
        PanelParts::SetShown(canBuy_.Get(), true);
        if (SelectNumberView* selector = selectNumber_.Get()) {
            selector->OnValueChangedCallback = liveness_.Wrap([this](int value) { OnValueChanged(value); });
            // The upper bound is kept at 1 or more so that the range is never reversed: 7 left
            // gives 1 to 7, and 0 left gives 1 to 1.
            selector->InitSelectNumber(1, std::max(1, _GoodsData ? _GoodsData->left_count() : 1));
        }
        PlaceBuyButton(true);
    } else {
        PanelParts::SetShown(canBuy_.Get(), false);
        PlaceBuyButton(false);
    }
    // Set after the selector is prepared, so count and price start at one piece even if the
    // preparation has already reported a value.
    buyCount = 1;
    ShowPrice(goods.price);
}

void ActivityBuyItemPanel::ShowCardInfo() {
    const ActivityDrawingGoods& goods = mData->goods;
    PanelParts::SetShown(cardRoot_.Get(), true);
    PanelParts::SetShown(itemRoot_.Get(), false);
    const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(goods.showId);
    // The tile is created once and kept in tile_; later refreshes give the same tile a new card
    // instead of stacking another under cards_2D.
    if (!tile_ && cards_2D_) tile_ = Cards2dView::AddTile(cards_2D_.Get());
    if (tile_) tile_->Init(card, 0);
    PanelParts::SetText(itemDesc_.Get(), card ? card->desc : std::string());
    PanelParts::SetShown(canBuy_.Get(), false);
    PanelParts::SetText(itemname_.Get(), goods.name);
    buyCount = 1;
    ShowPrice(goods.price);
    PlaceBuyButton(false);
}

void ActivityBuyItemPanel::ShowPrice(std::int64_t amount) {
    const char* sprite = InDiamonds() ? "dimond" : "drawingmap";
    // A balance equal to the amount is enough, as in OnBuyBtnClick. With a balance of 100, a total
    // of 100 stays plain and 120 turns red.
    PanelParts::SetText(buydesc_.Get(),
                        Balance() >= amount ? fmt::format("<size=40><sprite name=\"{0}\"></size> {1}", sprite, amount)
                                            : fmt::format("<size=40><sprite name=\"{0}\"></size> <color=red>{1}</color>", sprite, amount));
}

void ActivityBuyItemPanel::OnValueChanged(int value) {
    buyCount = value;
    // Widened before multiplying, so the product is computed in 64 bits: 50000 times 50000 is
    // 2500000000, which a 32-bit int cannot hold.
    ShowPrice(static_cast<std::int64_t>(mData->goods.price) * value);
}

void ActivityBuyItemPanel::OnBuyBtnClick() {
    const ActivityDrawingGoods& goods = mData->goods;
    const int quantity = goods.multiBuy && selectNumber_ ? selectNumber_->NumberValue : 1;
    // The total is checked again at the click, since the red price is only a display and does not
    // disable the button. At a price of 20 and a buyCount of 3, a balance of 59 is refused and 60
    // goes through.
    if (Balance() < static_cast<std::int64_t>(goods.price) * (goods.multiBuy ? buyCount : 1)) {
        MessageTips::Show(InDiamonds() ? kDocFewDiamonds : kDocFewFragments);
        return;
    }
    CollectMapEvent* family = CollectMapEvent::Current();
    if (!family) return;
    // The panel stays open while the request is pending and no balance is changed here; closing is
    // left to the callback.
    family->RequestBuyDrawingShopGoods(goods.id, quantity, liveness_.Wrap([this] { CloseSelf(); }));
}

void ActivityBuyItemPanel::OnCloseBtnClick() { CloseSelf(); }

}  // namespace Norvane
