#include "bonds/BondsFeature.h"

#include "bonds/nickname/ChangeChrNamePanel.h"
#include "bonds/relationship/ChrOpinionItem.h"
#include "bonds/relationship/ChrOpinionPanel.h"
#include "bonds/relationship/CommonDandelion.h"
#include "bonds/relationship/RPRewardItem.h"
#include "bonds/rpitem/RPItemPanel.h"
#include "bonds/relationship/RPRewardPanel.h"

#include "engine/ComponentTypes.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {

void BondsFeature::Install() {
    CommonDandelion::Install();
    CommonTopBarInfo::RegisterType();
    NORVANE_LINK_PANEL(RPRewardPanel);
    NORVANE_LINK_PANEL(ChrOpinionPanel);
    Engine::ComponentTypes::AddIfMissing<ChrOpinionItem>(ChrOpinionItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<RPRewardItem>(RPRewardItem::TypeName);
    NORVANE_LINK_PANEL(ChangeChrNamePanel);
    NORVANE_LINK_PANEL(RPItemPanel);  // opened by name by the bag's item detail
    // The chat screen's rename button.
    FeatureEntry::services().openers["ChangeChrNamePanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<ChangeChrNamePanelData>();
        data->chrId = args.chrId;
        UIMgr::OpenPanel<ChangeChrNamePanel>(UILevel::Level2, data);
    };
    // The main screen's name plate opens the page of the character it shows.
    FeatureEntry::services().openers["RPRewardPanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<RPRewardPanelData>();
        data->chrId = args.chrId;
        UIMgr::OpenPanel<RPRewardPanel>(UILevel::Level1, data, {}, {}, false, true);
    };
}

}  // namespace Norvane
