/*
 * Fills a cell that can show either a prize or shop goods. SetItemData keeps the row as one of two
 * optionals, and RefreshData draws from whichever is set, with ShowCard doing the face and name
 * label for both. Goods also look up their state in the current event on each redraw, so
 * RefreshItemData is enough to show a purchase.
 */
#include "festivals/collectmap/ShopCardItem.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "festivals/CollectMapEvent.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "tables/ArticleAttrModel.h"

#include <fmt/format.h>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(ShopCardItem, "ShopCardItem")

void ShopCardItem::Bind() {
    // cards_2D_ marks the cell as bound, so RefreshData can call this on each redraw.
    if (cards_2D_) return;
    itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    cards_2D_ = PanelParts::Get<Engine::RectTransform>(this, "cards_2D");
    chrIcon_ = PanelParts::Get<Engine::Image>(this, "chrIcon");
    salePrice_ = PanelParts::Get<Engine::Text>(this, "salePrice");
    owned_ = PanelParts::Get<Engine::Image>(this, "owned", PanelParts::kHidden);
}

void ShopCardItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void ShopCardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    ClickData = data;
    _originData = data;
    // Both are cleared before either is set. RefreshData looks at the prize first, so one left
    // from an earlier use of the cell would hide the goods given now.
    _lotteryShow.reset();
    _GoodsShow.reset();
    if (auto* prize = std::any_cast<ActivityDrawingLotteryShow>(&data)) _lotteryShow = *prize;
    else if (auto* goods = std::any_cast<ActivityDrawingGoods>(&data)) _GoodsShow = *goods;
    RefreshData();
}

// The arguments are not used: the stored row is drawn again, with the goods' state read afresh.
void ShopCardItem::RefreshItemData(int, const std::any&) { RefreshData(); }

bool ShopCardItem::ShowCard(int cardId) {
    const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(cardId);
    // The tile is made once and then given a new card by Init, so a reused cell does not pile up
    // faces.
    if (!tile_ && cards_2D_) {
        tile_ = Cards2dView::AddTile(cards_2D_.Get());
        // The whole cell is the button: the tile is its picture, and its own button would take
        // the taps on the card from the cell.
        if (tile_) PanelParts::SetShown(tile_->button, false);
    }
    if (tile_) tile_->Init(card, 0);
    // The range check guards the array lookup: character 3 takes entry 3, while 5 or -1 lies
    // outside the five entries and takes the empty name.
    const bool named = card && card->chr >= 0 && card->chr < static_cast<int>(nameConfig.size());
    PanelParts::SetAtlasSprite(chrIcon_.Get(), named ? nameConfig[static_cast<std::size_t>(card->chr)] : "");
    return card != nullptr;
}

void ShopCardItem::RefreshData() {
    Bind();
    if (_lotteryShow) {
        ShowCard(_lotteryShow->showId);
        const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(_lotteryShow->showId);
        PanelParts::SetShown(owned_.Get(), false);
        PanelParts::SetText(salePrice_.Get(), card ? card->cardName : std::string());
        return;
    }
    if (!_GoodsShow) return;
    const ActivityDrawingGoods& goods = *_GoodsShow;
    ShowCard(goods.showId);
    CollectMapEvent* family = CollectMapEvent::Current();
    auto state = family ? family->GetDrawingMapShopData(goods.id) : nullptr;
    // Without a current event or a state for these goods, the cell falls through to the price.
    if (state && state->state() == 2) {
        PanelParts::SetShown(owned_.Get(), true);
        PanelParts::SetText(salePrice_.Get(), "");
        return;
    }
    PanelParts::SetShown(owned_.Get(), false);
    // A priceType of 0 puts the drawingmap sprite before the price, any other value the dimond
    // sprite.
    PanelParts::SetText(salePrice_.Get(), goods.priceType != 0
                                              ? fmt::format("<size=40><sprite name=\"dimond\"></size> {0}", goods.price)
                                              : fmt::format("<size=40><sprite name=\"drawingmap\"></size> {0}", goods.price));
}

// Resetting cards_2D_ also lets the next Bind look the parts up again.
void ShopCardItem::Clear() {
    cards_2D_.Reset();
    tile_.Reset();
    chrIcon_.Reset();
    owned_.Reset();
    salePrice_.Reset();
}

}  // namespace Norvane
