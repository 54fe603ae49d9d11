/*
 * Shows an item stack as icon and count, and keeps the item row for ItemId. When the id has no
 * item row, ItemId gives 0 and the sprite is null, but the count is still written.
 */
#include "events/SevenTaskRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "tables/ItemModel.h"

namespace Norvane {

int SevenTaskRewardItem::ItemId() const { return _item ? _item->id : 0; }

void SevenTaskRewardItem::Bind() {
    if (!icon) icon = PanelParts::Get<Engine::Image>(this, "icon");
    if (!rewardnum) rewardnum = PanelParts::Get<Engine::Text>(this, "rewardnum");
}

void SevenTaskRewardItem::SetData(const ItemStack& itemData) {
    Bind();
    _item = ItemModel::Instance().GetItemByIdFast(itemData.item_id);
    ItemExtension::SetSprite(icon.Get(), _item ? ItemExtension::GetItemIcon(*_item) : nullptr, false);
    PanelParts::SetText(rewardnum.Get(), std::to_string(itemData.count));
}

}  // namespace Norvane
