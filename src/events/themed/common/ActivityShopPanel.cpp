/*
 * Binds the shop screen's parts by path, wires the backdrop to closing and fills groups of goods
 * cells. InitUI resolves the references that click wiring relies on, so it has to run before
 * RegisterUIEvent; ClearUIComponents drops the same references again. The filling draws cells and
 * wires their taps, while the choice of which goods go under which template stays with the caller.
 */
#include "events/themed/common/ActivityShopPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/Transform.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/themed/common/ActivityGoodsModel.h"
#include "shop/StoreGoodsView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

namespace Norvane {

void ActivityShopPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

// When the given data does not convert to this panel's type, a default object takes its place, so
// mData is not null after this call.
void ActivityShopPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityShopPanelData>(data);
    if (!mData) mData = std::make_shared<ActivityShopPanelData>();
    // The type is registered before the templates below are looked up as StoreGoodsView; the Has
    // check keeps a second shop from adding it again.
    if (!Engine::ComponentTypes::Has(StoreGoodsView::TypeName)) Engine::ComponentTypes::Add<StoreGoodsView>(StoreGoodsView::TypeName);
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    diamond_num = PanelParts::Get<Engine::Text>(this, "diamond_num");
    activity_money_num = PanelParts::Get<Engine::Text>(this, "activity_money_num");
    tags = PanelParts::Get<TableGroup>(this, "tags");
    fashion_tag = PanelParts::Get<Engine::RectTransform>(this, "pages/fashion_tag");
    card_tag = PanelParts::Get<Engine::RectTransform>(this, "pages/card_tag");
    item_tag = PanelParts::Get<Engine::RectTransform>(this, "pages/item_tag");
    suit_temple = PanelParts::Get<StoreGoodsView>(this, "pages/fashion_tag/suits/suit_temple", PanelParts::kHidden);
    other_temple = PanelParts::Get<StoreGoodsView>(this, "pages/fashion_tag/others/other_temple", PanelParts::kHidden);
    card_temple = PanelParts::Get<StoreGoodsView>(this, "pages/card_tag/cards/card_temple", PanelParts::kHidden);
    item_temple = PanelParts::Get<StoreGoodsView>(this, "pages/item_tag/items/item_temple", PanelParts::kHidden);
}

void ActivityShopPanel::RegisterUIEvent() {
    // The handler calls a virtual method, so a derived shop's replacement receives the tap.
    UIInput::AddOnClickEvent(cover.Get(), this, [this] { OncoverClick(); });
}

void ActivityShopPanel::OncoverClick() { CloseSelf(true); }

std::vector<StoreGoodsView*> ActivityShopPanel::Cells(StoreGoodsView* templ) const {
    return RowsBeside(templ, true);
}

void ActivityShopPanel::FillGoods(StoreGoodsView* templ, const std::vector<GoodsEntry>& group, int type, int eventId,
                                  Engine::Color cardPriceColor, const std::function<void(const GoodsEntry&)>& open) {
    UIRows::FillGroupView<StoreGoodsView>(templ, static_cast<int>(group.size()), [&](int i, StoreGoodsView* cell) {
        const GoodsEntry& entry = group[static_cast<std::size_t>(i)];
        // Both halves of an entry are dereferenced unchecked, so the caller must leave out goods
        // that lack a record or a table row.
        const ActivityGoods& row = *entry.second;
        const ActivityGoodsFields fields{row.showId, row.priceType, row.price, row.amountTag};
        // The kind comes from the argument and not from the row, so one call draws its whole group
        // alike.
        switch (type) {
            case ActivityGoods::kCard: cell->InitActivityCard(eventId, *entry.first, fields, cardPriceColor); break;
            case ActivityGoods::kSuit: cell->InitActivityFashionSuit(eventId, *entry.first, fields); break;
            case ActivityGoods::kOutfit: cell->InitActivityFashionNormal(eventId, *entry.first, fields); break;
            default: cell->InitActivityItem(eventId, *entry.first, fields); break;
        }
        // The tap comes later, so `open` and the entry are captured by copy. The copied pair
        // shares ownership of the record but holds the table row by bare pointer, so the row must
        // outlive the handler.
        UIInput::AddOnClickEvent(cell->button, this, [open, entry] { open(entry); }, true);
    });
}

void ActivityShopPanel::ClearUIComponents() {
    cover.Reset();
    diamond_num.Reset();
    activity_money_num.Reset();
    tags.Reset();
    fashion_tag.Reset();
    card_tag.Reset();
    item_tag.Reset();
    suit_temple.Reset();
    other_temple.Reset();
    card_temple.Reset();
    item_temple.Reset();
}

}  // namespace Norvane
