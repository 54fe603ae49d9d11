/*
 * Shows one reward on a card, or blanks the card when there is none. Bind has to run before
 * SetData, because it fills the references that SetData writes through, and Clear drops those
 * references without changing what is drawn.
 */
#include "shop/fundItemInfo.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "tables/ItemModel.h"

namespace Norvane {

void fundItemInfo::Bind() {
    bg_ = PanelParts::Get<Engine::Image>(this, "bg");
    itembg_ = PanelParts::Get<Engine::Image>(this, "itembg");
    itemicon_ = PanelParts::Get<Engine::Image>(this, "itemicon");
    itemnum_ = PanelParts::Get<Engine::Text>(this, "itemnum");
    itemname_ = PanelParts::Get<Engine::Text>(this, "itemname");
    itemdesc_ = PanelParts::Get<Engine::Text>(this, "itemdesc");
    itemlock_ = PanelParts::Get<Engine::Image>(this, "itemlock");
}

void fundItemInfo::SetData(const ItemStack* reward, bool locked) {
    // Two misses are possible. Without a reward every part is blanked; a reward whose id has no
    // item row still shows its count, beside an empty picture, name and description.
    const Item* item = reward ? ItemModel::Instance().GetItemByIdFast(reward->item_id) : nullptr;
    PanelParts::SetText(itemdesc_.Get(), item ? item->desc : std::string());
    ItemExtension::SetSprite(itemicon_.Get(), item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    PanelParts::SetText(itemnum_.Get(), reward ? std::to_string(reward->count) : std::string());
    PanelParts::SetText(itemname_.Get(), item ? item->name : std::string());
    ItemExtension::SetSprite(itembg_.Get(), item ? ItemExtension::GetItemBg(*item) : nullptr, false);
    // The lock's own picture stays off; its children draw the lock.
    if (Engine::Image* lock = itemlock_.Get()) {
        // SetEnabled turns off just the image component, while SetActive on its object decides
        // whether the children show.
        lock->SetEnabled(false);
        lock->gameObject()->SetActive(locked);
    }
}

void fundItemInfo::Clear() {
    bg_.Reset();
    itembg_.Reset();
    itemicon_.Reset();
    itemnum_.Reset();
    itemname_.Reset();
    itemdesc_.Reset();
    itemlock_.Reset();
}

// Returns the object instead of the image, because the object is what SetData switches on and off;
// null when the reference is empty.
Engine::GameObject* fundItemInfo::itemlock() const {
    Engine::Image* lock = itemlock_.Get();
    return lock ? lock->gameObject() : nullptr;
}

Engine::Image* fundItemInfo::itemicon() const { return itemicon_.Get(); }
Engine::Text* fundItemInfo::itemnum() const { return itemnum_.Get(); }
Engine::Text* fundItemInfo::itemname() const { return itemname_.Get(); }
Engine::Text* fundItemInfo::itemdesc() const { return itemdesc_.Get(); }

}  // namespace Norvane
