/*
 * Turns the MissionInfo that a list hands over into the look of one stage row. SetItemData keeps a
 * copy, which is also the row's click data, finds the parts and chooses between the locked and the
 * open look. Sprites are set for an open row alone. Bind looks up just the references that are
 * empty, so a reused row doesn't search again until Clear has dropped them.
 */
#include "battle/views/CardGameSelectLevelItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace Norvane {

void CardGameSelectLevelItem::Bind() {
    Engine::GameObject* root = gameObject();
    if (!unlockroot) unlockroot = PanelParts::Get<Engine::GameObject>(root, "unlockroot");
    if (!levelImg) levelImg = PanelParts::Get<Engine::Image>(root, "unlockroot/levelImg");
    if (!levelNameImg) levelNameImg = PanelParts::Get<Engine::Image>(root, "unlockroot/levelNameImg");
    if (!lockroot) lockroot = PanelParts::Get<Engine::GameObject>(root, "lockroot");
    if (!itemBtn) itemBtn = root->GetComponent<Engine::Button>();
}

void CardGameSelectLevelItem::Clear() {
    unlockroot = nullptr;
    levelImg = nullptr;
    levelNameImg = nullptr;
    lockroot = nullptr;
}

void CardGameSelectLevelItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null instead of throwing, so data of another type ends
    // here, before a part is touched.
    const MissionInfo* info = std::any_cast<MissionInfo>(&data);
    if (!info) return;
    Bind();
    _info = *info;
    ClickData = _info;
    gameObject()->SetName(fmt::format("CardGameSelectLevelItem_{:02}", _info.level));
    const bool open = _info.state == 1;
    PanelParts::SetShown(lockroot.Get(), !open);
    PanelParts::SetShown(unlockroot.Get(), open);
    if (!open) return;
    // A level outside 1 to 3 keeps the sprite the image already has.
    if (_info.level >= 1 && _info.level <= 3)
        PanelParts::SetAtlasSprite(levelImg.Get(), fmt::format("Healing_txt_checkpoint_difficulty0{}", _info.level));
    const char* name = _info.type == 2 ? "Healing_txt_checkpoint_origin"
                       : _info.type == 3 ? "Healing_txt_checkpoint_memory"
                       : _info.type == 4 ? "Healing_txt_checkpoint_dreamland"
                                         : nullptr;
    if (name) PanelParts::SetAtlasSprite(levelNameImg.Get(), name);
}

}  // namespace Norvane
