/*
 * Fills an item tile from two sources: the item table gives name, icon and character, the player's
 * item store gives the held count. Both Init overloads go through Fill for the shared parts, then
 * write the count in their own form and colour it.
 */
#include "cards/collection/CardsDetailItemView.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/CharacterModel.h"
#include "tables/ItemModel.h"

#include <string>

namespace Norvane {

void CardsDetailItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    bg = PanelParts::Get<Engine::Image>(go, "bg");
    icon = PanelParts::Get<Engine::Image>(go, "icon");
    num = PanelParts::Get<Engine::Text>(go, "num");
    exp = PanelParts::Get<Engine::Text>(go, "exp");
    namebg = PanelParts::Get<Engine::GameObject>(go, "namebg");
    itemRoleName = PanelParts::Get<Engine::Text>(namebg, "itemRoleName");
    // Looked up with Find, unlike its neighbours, because a template may do without this label.
    if (Engine::GameObject* label = PanelParts::Find<Engine::GameObject>(go, "name")) name = label->GetComponent<Engine::Text>();
    zero = PanelParts::Get<Engine::GameObject>(go, "zero");
    button = PanelParts::Get<Engine::Button>(go, "button");
}

// Also true before the first Fill, while `info` is still null.
bool CardsDetailItemView::Lacking() const { return !info || info->count() == 0; }

void CardsDetailItemView::Fill(int id) {
    Bind();
    itemId = id;
    data = ItemModel::Instance().GetItemById(id);
    const ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
    info = items ? items->GetItemData(id) : nullptr;
    if (data) ItemExtension::SetSprite(icon, ItemExtension::GetItemIcon(*data), true);
    const Character* owner = data && data->chr != 0 ? CharacterModel::Instance().GetCharacterById(data->chr) : nullptr;
    // A chr of 0 means the item belongs to no character. Badge and name are written either way, so
    // a reused tile drops those of its previous item.
    PanelParts::SetShown(namebg, data && data->chr != 0);
    PanelParts::SetText(itemRoleName, owner ? owner->name : std::string());
    if (name) name->SetText(data ? data->name : std::string());
}

void CardsDetailItemView::Init(int id) {
    Fill(id);
    PanelParts::SetText(exp, data ? std::to_string(data->effect_1) : std::string());
    const bool lacking = Lacking();
    PanelParts::SetText(num, lacking ? std::string("0") : std::to_string(info->count()));
    if (num) num->SetColor(lacking ? LESS_COLOR : NORMAL_COLOR);
    PanelParts::SetShown(zero, lacking);
}

// Holding 3 of 5 writes "3/5" in LESS_COLOR, shows the `zero` mark and returns false; here the
// mark means too few, not none.
bool CardsDetailItemView::Init(int id, int needNum) {
    Fill(id);
    const int held = info ? info->count() : 0;
    // Without a store record the answer is false even when needNum is 0.
    const bool enough = info && held >= needNum;
    PanelParts::SetText(num, std::to_string(held) + "/" + std::to_string(needNum));
    if (num) num->SetColor(enough ? NORMAL_COLOR : LESS_COLOR);
    PanelParts::SetShown(zero, !enough);
    return enough;
}

}  // namespace Norvane
