/*
 * Sets up a character entry from the player's record of that character. InitUI finds the parts,
 * then picks one of two icon and click pairs by the record's state. The choice is made once, so a
 * later unlock shows only after InitUI runs again.
 */
#include "cards/collection/CardPanelCharInfo.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

void CardPanelCharInfo::VisitProperties(Engine::PropertyVisitor& v) {
    UIElement::VisitProperties(v);
    v.Field("m_charaType", m_charaType);
}

void CardPanelCharInfo::InitUI(std::function<void(int charId)> callback) {
    charInfo = PanelParts::Get<Engine::GameObject>(this, "charInfo");
    unChooseImage = PanelParts::Get<Engine::GameObject>(this, "unChooseImage");
    chooseImage = PanelParts::Get<Engine::GameObject>(this, "chooseImage", PanelParts::kHidden);
    iconImage = PanelParts::Get<Engine::Image>(this, "iconImage");
    btn = PanelParts::Get<Engine::Button>(this, "btn");
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    auto record = player ? player->GetCharacterInfoById(m_charaType) : nullptr;
    // The handler captures this copy, so the id reported is the one the icon was chosen for, even
    // if the field changes later.
    const int id = m_charaType;
    // Only a record in state 1 locks the entry; with no player proxy or no record it counts as
    // unlocked.
    if (record && record->state() == 1) {
        PanelParts::SetAtlasSprite(iconImage, "Message_headicon_05");
        UIInput::AddOnClickEvent(btn, this, [] { MessageTips::Show(std::string(kLockedText)); }, true);
    } else {
        // The 0 is a fixed part of the name, so this suits one-digit ids: 2 gives
        // "Message_headicon_02".
        PanelParts::SetAtlasSprite(iconImage, "Message_headicon_0" + std::to_string(id));
        UIInput::AddOnClickEvent(btn, this, [callback, id] {
            if (callback) callback(id);
        }, true);
    }
}

void CardPanelCharInfo::SetSelectedState(bool selected) {
    PanelParts::SetShown(chooseImage, selected);
    // Reads back the chosen image's state, so an entry without that image keeps its unchosen look.
    PanelParts::SetShown(unChooseImage, !(chooseImage && chooseImage->activeSelf()));
}

void CardPanelCharInfo::Clear() {
    charInfo = unChooseImage = chooseImage = nullptr;
    iconImage = nullptr;
    btn = nullptr;
}

}  // namespace Norvane
