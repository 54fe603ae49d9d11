/*
 * Fills one reward slot: the first Init looks up the parts below the slot, and each Init then
 * writes the item's table name and icon and its count.
 */
#include "festivals/collectmap/CMRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"

namespace Norvane {

void CMRewardItem::Bind() {
    // The icon stands for the whole set: once it is held the lookups are skipped, and Clear, by
    // emptying it, makes the next Init look them up again.
    if (itemicon_) return;
    itembg_ = PanelParts::Get<Engine::Image>(this, "itembg");
    itemicon_ = PanelParts::Get<Engine::Image>(this, "itemicon");
    itemcountbg_ = PanelParts::Get<Engine::Image>(this, "itemcountbg");
    itemcount_ = PanelParts::Get<Engine::Text>(this, "itemcount");
    itemname_ = PanelParts::Get<Engine::Text>(this, "itemname");
}

void CMRewardItem::Init(const SprotoType::ItemData& item) {
    Bind();
    if (const Item* row = ItemModel::Instance().GetItemByIdFast(item.item_id())) {
        PanelParts::SetText(itemname_.Get(), row->name);
        ItemExtension::SetSprite(itemicon_.Get(), ItemExtension::GetItemIcon(*row), true);
    }
    PanelParts::SetText(itemcount_.Get(), std::to_string(item.count()));
}

void CMRewardItem::Clear() {
    itembg_.Reset();
    itemicon_.Reset();
    itemcountbg_.Reset();
    itemcount_.Reset();
    itemname_.Reset();
}

}  // namespace Norvane
