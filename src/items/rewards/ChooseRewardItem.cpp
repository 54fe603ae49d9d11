/*
 * Fills one reward slot from a wire record by looking up the item's row and writing its icon, name
 * and character badge. Both Awake and SetData go through Bind, so the slot works whichever comes
 * first. The row found is kept in _Item, which ItemName reads later.
 */
#include "items/rewards/ChooseRewardItem.h"

#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChooseRewardItem::Awake() {
    UIElement::Awake();
    Bind();
}

void ChooseRewardItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    itemrare = PanelParts::Get<Engine::Image>(go, "itemrare");
    itemicon = PanelParts::Get<Engine::Image>(go, "itemicon");
    itemchr = PanelParts::Get<Engine::Image>(go, "itemchr");
    itemselected = PanelParts::Get<Engine::Image>(go, "itemselected");
    itemname = PanelParts::Get<Engine::Text>(go, "itemname");
    itembtn = PanelParts::Get<Engine::Button>(go, "itembtn");
}

void ChooseRewardItem::SetData(const std::shared_ptr<SprotoType::ItemData>& itemdata) {
    Bind();
    // A null record and an id without a row end the same way: both sprites are emptied and the
    // name is blank, so nothing of an earlier reward stays on the slot.
    _Item = itemdata ? ItemExtension::FindRow(itemdata->item_id()) : nullptr;
    if (!_Item) {
        ItemExtension::SetSprite(itemicon, nullptr, false);
        ItemExtension::SetSprite(itemchr, nullptr, false);
        if (itemname) itemname->SetText(std::string());
        return;
    }
    ItemExtension::SetSprite(itemicon, ItemExtension::GetItemIcon(*_Item), true);
    if (itemname) itemname->SetText(_Item->name);
    ItemExtension::SetSprite(itemchr, ItemExtension::GetItemCharacterIcon(*_Item), false);
}

std::string ChooseRewardItem::ItemName() const { return _Item ? _Item->name : std::string(); }

void ChooseRewardItem::Clear() {
    // Drops the part pointers only. _Item and bound_ keep their values, so Bind does not search
    // again.
    itemrare = itemicon = itemchr = itemselected = nullptr;
    itemname = nullptr;
    itembtn = nullptr;
}

}  // namespace Norvane
