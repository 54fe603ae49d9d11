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
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"

#include <any>

namespace Norvane {
namespace {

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
            data->characterInfo = PlayerInfoProxy::FindCharacter(args.chrId);
            if (!data->characterInfo) {
                Engine::Log::Warn("FashionPanel: no record of character {}; the outfit screen is not opened", args.chrId);
                return;
            }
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

    InstallMainScreen();
}

}  // namespace Norvane
