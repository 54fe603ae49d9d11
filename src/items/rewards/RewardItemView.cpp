/*
 * Draws one reward cell from a wire record: the item's row gives name, icon, frame and character,
 * the record gives the count. Init calls Bind itself, so it can run before the cell wakes. Each
 * part present is written on every call, with blanks where there is no row, so a reused cell keeps
 * nothing of its last reward.
 */
#include "items/rewards/RewardItemView.h"

#include "items/store/ItemExtension.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/CharacterModel.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void RewardItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    if (Engine::GameObject* found = PanelParts::Find<Engine::GameObject>(go, "content/bg")) bg = found->GetComponent<Engine::Image>();
    icon = PanelParts::Get<Engine::Image>(go, "content/icon");
    name = PanelParts::Get<Engine::Text>(go, "content/name");
    // Two template layouts are accepted: the number directly under content, or inside num_bg when
    // content/num does not exist.
    if (Engine::GameObject* found = PanelParts::Find<Engine::GameObject>(go, "content/num")) num = found->GetOrAddComponent<Engine::Text>();
    else num = PanelParts::Get<Engine::Text>(go, "content/num_bg/num");
    if (Engine::GameObject* found = PanelParts::Find<Engine::GameObject>(go, "content/roleBg/itemRoleName"))
        itemRoleName = found->GetComponent<Engine::Text>();
}

void RewardItemView::Init(const std::shared_ptr<SprotoType::ItemData>& info) {
    Bind();
    const int count = info ? info->count() : 0;
    data = info ? ItemExtension::FindRow(info->item_id()) : nullptr;
    if (name) name->SetText(data ? data->name : std::string());
    ItemExtension::SetSprite(icon, data ? ItemExtension::GetItemIcon(*data) : nullptr, true);
    if (bg) ItemExtension::SetSprite(bg, data ? ItemExtension::GetItemBg(*data) : nullptr, false);
    if (num) num->SetText(std::to_string(count));
    if (itemRoleName) {
        Engine::GameObject* holder = itemRoleName->gameObject()->parent();
        // The badge's holder is hidden for an item with no row or with chr 0. A chr that has no
        // character row shows the badge with an empty name.
        const bool ofCharacter = data && data->chr != 0;
        if (holder) holder->SetActive(ofCharacter);
        if (ofCharacter) {
            const Character* character = CharacterModel::Instance().GetCharacterById(data->chr);
            itemRoleName->SetText(character ? character->name : std::string());
        }
    }
    if (num) {
        num->gameObject()->SetActive(count > 1);
        Engine::GameObject* frame = num->gameObject()->parent();
        // The parent's name is checked because in the other layout the parent is content itself,
        // and hiding that for a count of 1 would hide the whole cell.
        if (frame && frame->name() == "num_bg") frame->SetActive(count > 1);
    }
}

}  // namespace Norvane
