/*
 * Fills one item view from a bag entry in two passes. SetItemInfo looks up the entry's item row
 * and sets pictures, name, count and character part; SetItemState then tints by owner and settles
 * the count and the new mark again. SetItemData runs both in that order, while a caller of
 * SetItemInfo alone gets no new mark and no change of tint. Both call Bind first, so either may
 * come before the view wakes.
 */
#include "items/store/BagItemView.h"

#include "items/store/ItemExtension.h"

#include "core/boot/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/CharacterModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void BagItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    ItemIcon = PanelParts::Get<Engine::Image>(go, "ItemIcon");
    ItemIconBg = PanelParts::Get<Engine::Image>(go, "ItemIconBg");
    ItemNew = PanelParts::Get<Engine::Image>(go, "ItemNew");
    roleBg = PanelParts::Get<Engine::Image>(go, "roleBg");
    if (Engine::GameObject* name = PanelParts::Find<Engine::GameObject>(go, "roleBg/itemRoleName"))
        itemRoleName = name->GetComponent<Engine::Text>();
    ItemName = PanelParts::Get<Engine::Text>(go, "ItemName");
    ItemNum = PanelParts::Get<Engine::Text>(go, "ItemNum");
    ItemButton = PanelParts::Get<Engine::Button>(go, "ItemButton");
    itemBtn = ItemButton;
}

void BagItemView::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null instead of throwing when data holds another type;
    // the view is then filled as for no entry.
    const auto* entry = std::any_cast<std::shared_ptr<SprotoType::ItemData>>(&data);
    info_ = entry ? *entry : nullptr;
    SetItemInfo(info_);
    SetItemState();
}

void BagItemView::ShowCount(bool shown) {
    if (!ItemNum) return;
    ItemNum->SetText(shown && info_ ? std::to_string(info_->count()) : std::string());
    ItemNum->gameObject()->SetActive(shown);
}

// The entry is taken by value, so SetItemData can pass info_ itself and only the copy is moved
// from. The count depends on the entry alone; an item id without a row still ends early, with name
// and pictures blanked.
void BagItemView::SetItemInfo(std::shared_ptr<SprotoType::ItemData> entry) {
    Bind();
    info_ = std::move(entry);
    item_ = info_ ? ItemExtension::FindRow(info_->item_id()) : nullptr;
    ShowCount(info_ && info_->count() > 1);
    if (ItemNew) ItemNew->gameObject()->SetActive(false);
    if (!item_) {
        if (ItemName) ItemName->SetText(std::string());
        ItemExtension::SetSprite(ItemIcon, nullptr, false);
        ItemExtension::SetSprite(ItemIconBg, nullptr, false);
        if (roleBg) roleBg->gameObject()->SetActive(false);
        return;
    }
    if (ItemName) ItemName->SetText(item_->name);
    ItemExtension::SetSprite(ItemIcon, ItemExtension::GetItemIcon(*item_), true);
    ItemExtension::SetSprite(ItemIconBg, ItemExtension::GetItemBg(*item_), false);
    if (roleBg) {
        roleBg->gameObject()->SetActive(item_->chr != 0);
        if (item_->chr != 0) {
            if (itemRoleName) {
                const Character* character = CharacterModel::Instance().GetCharacterById(item_->chr);
                itemRoleName->SetText(character ? character->name : std::string());
            } else {
                ItemExtension::SetSprite(roleBg, ItemExtension::GetItemCharacterIcon(*item_), true);
            }
        }
    }
}

void BagItemView::SetItemState() {
    Bind();
    if (!info_) return;
    // Without a current character no item counts as another character's.
    const std::optional<CurrentCharacter>& current = GlobalData::curCharacter();
    // With current character 3, an item with chr 5 turns black, while chr 3 or chr 0 stays white.
    // White is set explicitly so that a reused cell loses an earlier black tint.
    const bool other = item_ && item_->chr != 0 && current && item_->chr != current->id;
    const Engine::Color tint = other ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1);
    for (Engine::Image* image : {ItemIcon, ItemIconBg, ItemNew})
        if (image) image->SetColor(tint);
    ShowCount(!other && info_->count() > 1);
    if (ItemNew) ItemNew->gameObject()->SetActive(Engine::Preferences::GetInt(std::to_string(info_->item_uid()), 0) == 1);
}

// Maps channels of 0 to 255 onto 0 to 1 with full alpha, without clamping: 51 becomes 0.2.
Engine::Color BagItemView::ChangeColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace Norvane
