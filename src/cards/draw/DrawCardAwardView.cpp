/*
 * Shows one drawn reward as a card or as an item and wires its button to the matching detail
 * panel. Init does the work: it binds the parts, looks the item id up in the item table and takes
 * one of two branches. Each branch sets the visibility of both layouts, so a tile can be filled
 * again with the other kind.
 */
#include "cards/draw/DrawCardAwardView.h"

#include "cards/collection/Cards2dView.h"
#include "cards/collection/CardsSimpleDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/BagItemDetailPanel.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void DrawCardAwardView::Bind() {
    // Awake and Init both call this; the first call finds the parts, so Init also works before
    // Awake has run.
    if (bound_) return;
    bound_ = true;
    using PP = PanelParts;
    card_reference = PP::Get<Engine::GameObject>(this, "card_reference");
    item = PP::Get<Engine::GameObject>(this, "item");
    item_bg = PP::Get<Engine::Image>(this, "item/item_bg");
    item_icon = PP::Get<Engine::Image>(this, "item/item_icon");
    item_num = PP::Get<Engine::Text>(this, "item/item_num");
    new_card = PP::Get<Engine::GameObject>(this, "new_card", PP::kHidden);
    new_item = PP::Get<Engine::GameObject>(this, "new_item", PP::kHidden);
    exchange = PP::Get<Engine::GameObject>(this, "exchange", PP::kHidden);
    button = PP::Get<Engine::Button>(this, "button");
}

void DrawCardAwardView::Init(const std::shared_ptr<SprotoType::ItemData>& info, UIPanel* panel, bool newItem) {
    Bind();
    using PP = PanelParts;
    const Item* row = info ? ItemModel::Instance().GetItemById(info->item_id()) : nullptr;
    // An id without a table row, or no info at all, is not a card and goes on to the item layout
    // with null sprites.
    const bool card = row && row->type == 1 && row->subtype == 1;
    if (card) {
        PP::SetShown(card_reference, true);
        PP::SetShown(item, false);
        PP::SetShown(new_item, false);
        PP::SetShown(new_card, newItem);
        PP::SetShown(exchange, !newItem);
        // Created for the first card and kept, so a later Init refills the same tile.
        if (!tile) tile = Cards2dView::AddTile(card_reference->transform());
        if (tile) tile->transform()->SetSiblingIndex(0);
        // The card is a picture here: the whole tile's button over it takes the tap.
        if (tile && tile->button) tile->button->SetInteractable(false);
        const ArticleAttr* article = ArticleAttrModel::Instance().GetArticleById(row->effect_1);
        if (tile) tile->Init(article, panel);
        // -1 for a new card; for one already held, the row's resultDecompose, captured by value
        // for the click.
        const int exchanged = newItem ? -1 : row->resultDecompose;
        UIInput::AddOnClickEvent(button, this, [article, exchanged] {
            auto open = std::make_shared<CardsSimpleDetailPanelData>();
            open->data = article;
            open->exchangedRewardId = exchanged;
            UIMgr::OpenPanel<CardsSimpleDetailPanel>(UILevel::Level3, open, {}, {}, false, true);
        });
        return;
    }
    PP::SetShown(card_reference, false);
    PP::SetShown(new_card, false);
    PP::SetShown(exchange, false);
    PP::SetShown(item, true);
    PP::SetShown(new_item, newItem);
    ItemExtension::SetSprite(item_icon, row ? ItemExtension::GetItemIcon(*row) : nullptr, true);
    ItemExtension::SetSprite(item_bg, row ? ItemExtension::GetItemBg(*row) : nullptr, false);
    const int count = info ? info->count() : 0;
    // The number shows from 2 upwards; a single piece, or the 0 of a missing info, leaves it
    // hidden.
    PP::SetShown(item_num, count > 1);
    PP::SetText(item_num, std::to_string(count));
    // `info` is a reference parameter, so the handler holds its own shared_ptr, which keeps the
    // record alive until the click.
    std::shared_ptr<SprotoType::ItemData> held = info;
    UIInput::AddOnClickEvent(button, this, [held] {
        auto open = std::make_shared<BagItemDetailPanelData>();
        open->bagItemInfo = held;
        UIMgr::OpenPanel<BagItemDetailPanel>(UILevel::Level3, open, {}, {}, true);
    });
}

}  // namespace Norvane
