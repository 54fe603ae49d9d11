/*
 * Fills one item row: the parts are looked up by name, the item table gives frame, icon and name,
 * and the server's item gives the count.
 */
#include "shop/RechargeDetailItemView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"

namespace Norvane {

void RechargeDetailItemView::Init(const SprotoType::ItemData& item) {
    bg = PanelParts::Get<Engine::Image>(this, "bg");
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    name = PanelParts::Get<Engine::Text>(this, "name");
    num = PanelParts::Get<Engine::Text>(this, "num");
    // Null for an id the table lacks: the sprites are then set to null and the name to empty, but
    // the count still shows.
    const Item* row = ItemExtension::FindRow(item.item_id());
    ItemExtension::SetSprite(bg, row ? ItemExtension::GetItemBg(*row) : nullptr, false);
    ItemExtension::SetSprite(icon, row ? ItemExtension::GetItemIcon(*row) : nullptr, true);
    PanelParts::SetText(name, row ? row->name : std::string());
    PanelParts::SetText(num, std::to_string(item.count()));
}

}  // namespace Norvane
