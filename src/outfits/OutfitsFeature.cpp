#include "outfits/OutfitsFeature.h"

#include "core/services/ProxyManager.h"
#include "ui/panels/PanelRegistry.h"
#include "outfits/AvatarSystem.h"
#include "outfits/CharacterCosplay.h"
#include "outfits/FashionChooseListItem.h"
#include "outfits/FashionPanel.h"
#include "outfits/FashionProxy.h"
#include "outfits/FashionSetItem.h"
#include "outfits/FashionSingleItem.h"

namespace Norvane {

void OutfitsFeature::Install() {
    ProxyManager::RegisterService<FashionProxy>(FashionProxy::NAME);
    AvatarSystem::RegisterType();
    CharacterCosplay::RegisterType();
    FashionSetItem::RegisterType();
    FashionSingleItem::RegisterType();
    FashionChooseListItem::RegisterType();
    NORVANE_LINK_PANEL(FashionPanel);
}

}  // namespace Norvane
