/*
 * Draws one list cell from a std::any that holds either a prize row or a goods row. SetItemData
 * puts the value into one of two optionals and RefreshData draws whichever is set. RefreshItemData
 * ignores its arguments and draws the same entry again, which picks up the current sold-out state,
 * since that comes from CollectMapEvent and not from the entry.
 */
#include "festivals/collectmap/CMShopItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/CollectMapEvent.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "tables/ItemModel.h"

#include <fmt/format.h>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(CMShopItem, "CMShopItem")

void CMShopItem::Bind() {
    if (itemicon_) return;
    // The button and the background are components of the cell's own object, added where missing;
    // the other parts are looked up below it.
    itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    itembg_ = gameObject()->GetOrAddComponent<Engine::Image>();
    itemicon_ = PanelParts::Get<Engine::Image>(this, "itemicon");
    itemcountbg_ = PanelParts::Get<Engine::Image>(this, "itemcountbg");
    itemcount_ = PanelParts::Get<Engine::Text>(this, "itemcountbg/itemcount");
    itemown_ = PanelParts::Get<Engine::Text>(this, "itemown");
    soldOut_ = PanelParts::Get<Engine::Image>(this, "soldOut", PanelParts::kHidden);
}

void CMShopItem::InitItem() {
    // Bind comes first so that itemBtn, which belongs to the base class, is set by the time the
    // base's InitItem runs.
    Bind();
    ItemDataView::InitItem();
}

void CMShopItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    ClickData = data;
    _originData = data;
    // Both are emptied first because RefreshData tests the prize first: a reused cell that kept
    // its old prize would draw it in place of the new goods.
    _LotteryShow.reset();
    _GoodsShow.reset();
    // The pointer form of any_cast gives null for another type instead of throwing. It matches the
    // exact type, so the list has to hold the row values themselves, as Build stores them.
    if (auto* prize = std::any_cast<ActivityDrawingLotteryShow>(&data)) _LotteryShow = *prize;
    else if (auto* goods = std::any_cast<ActivityDrawingGoods>(&data)) _GoodsShow = *goods;
    RefreshData();
}

void CMShopItem::RefreshItemData(int, const std::any&) { RefreshData(); }

void CMShopItem::RefreshData() {
    Engine::Log::Info("RefreshData");
    Bind();
    if (_LotteryShow) {
        const Item* row = ItemModel::Instance().GetItemByIdFast(_LotteryShow->showId);
        if (row) ItemExtension::SetSprite(itemicon_.Get(), ItemExtension::GetItemIcon(*row), true);
        // The same text part carries the name for a prize and the price for goods.
        PanelParts::SetText(itemown_.Get(), row ? row->name : std::string());
        PanelParts::SetShown(itemcountbg_.Get(), false);
        PanelParts::SetShown(soldOut_.Get(), false);
        if (itembg_) itembg_->SetEnabled(false);
        return;
    }
    if (!_GoodsShow) return;
    const ActivityDrawingGoods& goods = *_GoodsShow;
    if (const Item* row = ItemModel::Instance().GetItemByIdFast(goods.showId))
        ItemExtension::SetSprite(itemicon_.Get(), ItemExtension::GetItemIcon(*row), true);
    PanelParts::SetText(itemcount_.Get(), std::to_string(goods.amountTag));
    CollectMapEvent* family = CollectMapEvent::Current();
    auto state = family ? family->GetDrawingMapShopData(goods.id) : nullptr;
    PanelParts::SetShown(soldOut_.Get(), state && state->state() == 2);
    PanelParts::SetText(itemown_.Get(), goods.priceType == 0
                                            ? fmt::format("<size=40><sprite name=\"drawingmap\"></size> {0}", goods.price)
                                            : fmt::format("<size=40><sprite name=\"dimond\"></size> {0}", goods.price));
}

void CMShopItem::Clear() {
    itembg_.Reset();
    itemicon_.Reset();
    itemcountbg_.Reset();
    soldOut_.Reset();
    itemcount_.Reset();
    itemown_.Reset();
}

}  // namespace Norvane
