/*
 * Fills an item view from an item id: it looks up the table row, then writes the name, text, icon,
 * rarity frame and character badge. SetItemInfo binds the widgets itself, so it may run before
 * Awake. An id without a row blanks the view instead of leaving the previous item on it.
 */
#include "items/store/ItemInfoDetail.h"

#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void ItemInfoDetail::Awake() {
    UIElement::Awake();
    Bind();
}

void ItemInfoDetail::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    itemIconBg = PanelParts::Get<Engine::Image>(go, "itemIconBg");
    itemIcon = PanelParts::Get<Engine::Image>(go, "itemIcon");
    itemName = PanelParts::Get<Engine::Text>(go, "itemName");
    beyondIcon = PanelParts::Get<Engine::Image>(go, "beyondIcon");
    itemDesc = PanelParts::Get<Engine::Text>(go, "itemDesc");
}

void ItemInfoDetail::SetItemInfo(int itemId) {
    Bind();
    item = ItemExtension::FindRow(itemId);
    if (itemName) itemName->SetText(item ? item->name : std::string());
    if (itemDesc) itemDesc->SetText(item ? item->desc : std::string());
    ItemExtension::SetSprite(itemIcon, item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    ItemExtension::SetSprite(itemIconBg, item ? ItemExtension::GetItemBg(*item) : nullptr, false);
    if (!beyondIcon) return;
    // A character id of 0 means the item belongs to no character. The badge object is then
    // switched off, since a reused view may still show the badge of the item before.
    const bool ofCharacter = item && item->chr != 0;
    beyondIcon->gameObject()->SetActive(ofCharacter);
    if (ofCharacter) ItemExtension::SetSprite(beyondIcon, ItemExtension::GetItemCharacterIcon(*item), true);
}

void ItemInfoDetail::Clear() {
    itemIconBg = itemIcon = beyondIcon = nullptr;
    itemName = itemDesc = nullptr;
}

}  // namespace Norvane
