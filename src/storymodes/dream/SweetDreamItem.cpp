/*
 * Fills one row of the sweet-dream list from a server record and the table row with the same id.
 * The record supplies the id and the state behind the new mark, the table row everything else.
 * Binding may be triggered by Awake, InitItem or SetItemData, whichever comes first, and Clear
 * makes the next of them look the widgets up again.
 */
#include "storymodes/dream/SweetDreamItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mail/AtlasIcon.h"
#include "protocol/SprotoType/DreamData.h"
#include "storymodes/dream/DreamModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

const char* SweetDreamItem::RolePicture(int character) {
    switch (character) {
        case 1: return "Dream_img_role_tavin_01";
        case 2: return "Dream_img_role_quen_01";
        case 3: return "Dream_img_role_mirel_01";
        case 4: return "Dream_img_role_sorra_01";
        default: return "";
    }
}

void SweetDreamItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    itemBgIcon = PanelParts::Get<Engine::Image>(root, "itemBgIcon");
    itemName = PanelParts::Get<Engine::Text>(root, "itemName");
    itemChrIcon = PanelParts::Get<Engine::Image>(root, "itemChrIcon");
    itemRare = PanelParts::Get<Engine::Image>(root, "itemRare");
    itemNew = PanelParts::Get<Engine::GameObject>(root, "itemNew");
    itemBtn = root->GetComponent<Engine::Button>();
}

void SweetDreamItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void SweetDreamItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    // The pointer form of any_cast gives null for any other type instead of throwing, so the list
    // must pass exactly a shared_ptr to DreamData; otherwise the row has no record and stays
    // unfilled.
    const auto* record = std::any_cast<std::shared_ptr<SprotoType::DreamData>>(&data);
    dreamData = record ? *record : nullptr;
    dream = dreamData ? DreamModel::Instance().GetDreamById(dreamData->id()) : nullptr;
    if (!dream) return;
    if (auto* name = itemName.Get()) name->SetText(dream->name);
    if (auto* mark = itemNew.Get()) mark->SetActive(dreamData->state() == 0);
    // The rarity selects both pictures: rarity 3 takes icon 73 here and the background
    // Dream_img_list_03 below.
    if (auto* rare = itemRare.Get(); rare && AtlasManager::Instance()) SetIcon(rare, AtlasManager::Instance()->GetIconById(dream->rarity + 70));
    if (auto* bg = itemBgIcon.Get()) SetAtlasIcon(bg, fmt::format("Dream_img_list_0{0}", dream->rarity));
    // Characters outside 1 to 4 have no role picture, and the empty name is kept from the atlas
    // lookup.
    const std::string role = RolePicture(dream->character);
    if (auto* icon = itemChrIcon.Get(); icon && !role.empty()) SetAtlasIcon(icon, role);
}

void SweetDreamItem::Clear() {
    itemBgIcon = nullptr;
    itemChrIcon = nullptr;
    itemRare = nullptr;
    itemName = nullptr;
    itemNew = nullptr;
    dreamData = nullptr;
    dream = nullptr;
    bound_ = false;
}

}  // namespace Norvane
