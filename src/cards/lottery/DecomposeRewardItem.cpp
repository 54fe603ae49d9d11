/*
 * Shows one item of the decomposition box, looking up its frame, picture and name by item id.
 * Parts are found on first use, by Awake or SetData, whichever comes first.
 */
#include "cards/lottery/DecomposeRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"

namespace Norvane {

void DecomposeRewardItem::Bind() {
    if (bound_) return;
    bound_ = true;
    itemrare = PanelParts::Get<Engine::Image>(this, "itemrare");
    itemicon = PanelParts::Get<Engine::Image>(this, "itemicon");
    itemname = PanelParts::Get<Engine::Text>(this, "itemname");
    itemnum = PanelParts::Get<Engine::Text>(this, "itemnum");
}

void DecomposeRewardItem::SetData(const SprotoType::ItemData& itemData) {
    // Needed because a row may be filled before its Awake has run, when the part pointers are
    // still null.
    Bind();
    Engine::Log::Debug("DecomposeRewardItem SetData {0}", itemData.item_id());
    const Item* item = ItemModel::Instance().GetItemById(itemData.item_id());
    // An id missing from the item table clears both pictures and the name; the count comes from
    // the server's data and is still shown.
    ItemExtension::SetSprite(itemrare, item ? ItemExtension::GetItemBg(*item) : nullptr, false);
    ItemExtension::SetSprite(itemicon, item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    PanelParts::SetText(itemname, item ? item->name : std::string());
    PanelParts::SetText(itemnum, std::to_string(itemData.count()));
}

}  // namespace Norvane
