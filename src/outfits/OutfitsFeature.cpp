#include "outfits/OutfitsFeature.h"

#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "mainscreen/OutfitSkins.h"
#include "mainscreen/MainScreenPorts.h"
#include "outfits/AvatarSystem.h"
#include "outfits/CharacterCosplay.h"
#include "outfits/FashionChooseListItem.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionPanel.h"
#include "outfits/FashionPanelData.h"
#include "outfits/FashionProxy.h"
#include "outfits/FashionSetItem.h"
#include "outfits/FashionSingleItem.h"
#include "outfits/OutfitsHooks.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"

#include <any>

namespace Norvane {
namespace {

RedPointModuleType Module(int module) { return static_cast<RedPointModuleType>(module); }

class Skins final : public OutfitSkins {
public:
    std::vector<std::string> Of(const SprotoType::CharacterData& record) override {
        return FashionModel::Instance().GetSkins(record);
    }
};

// The main screen: its figures wear what the characters wear, and its outfit button opens the
// outfit screen of the shown character with the record the main screen hands over (the player's
// record of that character when the entry names a character only).
void InstallMainScreen() {
    Ports::Provide<OutfitSkins>("outfits", std::make_shared<Skins>());
    Ports::ProvideEntry<OpenOutfits>("outfits", [](const OpenOutfits& args) {
        auto data = std::make_shared<FashionPanelData>();
        data->characterInfo = args.record;
        if (!data->characterInfo) {
            if (!OutfitsHooks::HasCharacterInfo(args.chrId)) {
                Engine::Log::Warn("FashionPanel: no record of character {}; the outfit screen is not opened", args.chrId);
                return;
            }
            data->characterInfo = OutfitsHooks::CharacterInfo(args.chrId);
        }
        UIMgr::OpenPanel<FashionPanel>(UILevel::Level1, data, true);
    });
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

    // The player layer: the profile service's character records and the server's badges.
    auto& hooks = OutfitsHooks::Instance();
    hooks.characterInfo = [](int chrId) -> std::shared_ptr<SprotoType::CharacterData> {
        const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        if (!player || !player->playerInfo || !player->playerInfo->characters()) return nullptr;
        for (const auto& c : *player->playerInfo->characters())
            if (c && c->id() == chrId) return c;
        return nullptr;
    };
    hooks.curCharacter = [] {
        const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        return player ? player->CurCharacter() : 0;
    };
    hooks.checkRedPoint = [](int module, int id) { return ServerRedPoints::CheckRedPoint(Module(module), id); };
    hooks.clickRedPoint = [](int module, int id) { ServerRedPoints::ClickRedPoint(Module(module), id); };
    hooks.delayClickRedPoint = [](int module, int id) { ServerRedPoints::DelayClickRedPoint(Module(module), id); };

    InstallMainScreen();
}

}  // namespace Norvane
