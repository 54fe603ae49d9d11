#include "outfits/OutfitsFeature.h"

#include "core/services/ProxyManager.h"
#include "net/login/FSMLogin.h"
#include "ui/panels/PanelRegistry.h"
#include "outfits/AvatarSystem.h"
#include "outfits/CharacterCosplay.h"
#include "outfits/FashionChooseListItem.h"
#include "outfits/FashionPanel.h"
#include "outfits/FashionProxy.h"
#include "outfits/FashionSetItem.h"
#include "outfits/FashionSingleItem.h"
#include "outfits/OutfitsHooks.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/widgets/CommonTopBarInfo.h"

namespace Norvane {
namespace {

// The player record of the last login reply, which the login flow keeps.
std::shared_ptr<SprotoType::PlayerData> LoginPlayerRecord() {
    return FSMLogin::Exists() ? FSMLogin::Instance().playerInfo : nullptr;
}

}  // namespace

void OutfitsFeature::Install() {
    ProxyManager::RegisterService<FashionProxy>(FashionProxy::NAME);
    AvatarSystem::RegisterType();
    CharacterCosplay::RegisterType();
    FashionSetItem::RegisterType();
    FashionSingleItem::RegisterType();
    FashionChooseListItem::RegisterType();
    CommonTopBarInfo::RegisterType();
    NORVANE_LINK_PANEL(FashionPanel);

    // The character records and the current character come from the player record of the login
    // reply; the server's badges are not read yet.
    auto& hooks = OutfitsHooks::Instance();
    hooks.characterInfo = [](int chrId) -> std::shared_ptr<SprotoType::CharacterData> {
        auto player = LoginPlayerRecord();
        if (!player || !player->characters()) return nullptr;
        for (const auto& c : *player->characters())
            if (c && c->id() == chrId) return c;
        return nullptr;
    };
    hooks.curCharacter = [] {
        auto player = LoginPlayerRecord();
        return player ? player->cur_character() : 0;
    };
}

}  // namespace Norvane
