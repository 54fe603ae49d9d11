/*
 * Puts a bag cell inside a gift grid cell and passes the data on to it. Both InitItem and
 * SetItemData bind first, so either may be called first.
 */
#include "dating/gifts/GivingGiftItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "items/store/BagPanelBagItem.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void GivingGiftItem::Bind() {
    // The lookup runs once and is repeated after Clear or when the bag cell is gone.
    if (bagItem_.Get()) return;
    bagItem_ = PanelParts::Get<BagPanelBagItem>(gameObject(), "bagItem");
    // The bag cell's own press reaches the grid through this cell.
    if (BagPanelBagItem* cell = bagItem_.Get()) itemBtn = PanelParts::Get<Engine::Button>(cell->gameObject(), "btn");
}

void GivingGiftItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void GivingGiftItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    BagPanelBagItem* cell = bagItem_.Get();
    if (!cell) return;
    cell->SetItemData(data, index, curIdx);
    // Taken after the bag cell has its data; the panel puts its choose effect on this transform.
    ClickData = cell->choose ? cell->choose->transform() : nullptr;
}

void GivingGiftItem::Clear() { bagItem_ = nullptr; }

}  // namespace Norvane
