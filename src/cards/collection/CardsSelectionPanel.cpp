/*
 * Builds the four character buttons and wires those that have a character record. InitUI collects
 * the parts first, then walks the player's characters to set each lock mark and click handler. The
 * mark is a snapshot taken at opening, while the handler reads the record again at click time, so
 * a character unlocked meanwhile can be entered at once.
 */
#include "cards/collection/CardsSelectionPanel.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/CardsPanel.h"
#include "core/services/ProxyManager.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CardsSelectionPanel)

void CardsSelectionPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void CardsSelectionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardsSelectionPanelData>(data);
    rawImage = PanelParts::Get<Engine::RawImage>(this, "rawImage");
    // The blur is generated before the top bar is created.
    UIBlur::GenerateBlurBackground(rawImage, true);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBackClick(); }), transform());
    buttons.clear();
    for (int id = 1; id <= 4; ++id) {
        CardsRoleButton role;
        role.button = PanelParts::Get<Engine::Button>(this, "role_" + std::to_string(id));
        role.unlock = role.button->gameObject()->GetOrAddComponent<Engine::Image>();
        // The mark is fetched hidden, so a button whose character has no record shows no lock, and
        // it gets no click handler either.
        role.locked = PanelParts::Get<Engine::GameObject>(role.button->gameObject(), "disable", PanelParts::kHidden);
        buttons[id] = role;
    }
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return;
    for (const auto& character : player->GetChars()) {
        if (!character) continue;
        auto it = buttons.find(character->id());
        // Characters outside ids 1 to 4 have no button here and are skipped.
        if (it == buttons.end()) continue;
        // Only a negative state means locked; 0 already counts as unlocked.
        PanelParts::SetShown(it->second.locked, character->state() < 0);
        const int id = character->id();
        // The handler captures the id and not the record, which may have been replaced by the time
        // of the click.
        UIInput::AddOnClickEvent(it->second.button, this, [id] {
            const PlayerInfoProxy* now = ProxyManager::GetProxy<PlayerInfoProxy>();
            auto record = now ? now->GetCharacterInfoById(id) : nullptr;
            // A record that can no longer be found does not block: the collection still opens.
            if (record && record->state() < 0) {
                MessageTips::Show(kLockedDoc);
                return;
            }
            auto open = std::make_shared<CardsPanelData>();
            open->characterId = id;
            UIMgr::OpenPanel<CardsPanel>(UILevel::Level1, open);
        });
    }
}

void CardsSelectionPanel::OnBackClick() { CloseSelf(true); }

}  // namespace Norvane
