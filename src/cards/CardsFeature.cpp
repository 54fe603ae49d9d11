#include "cards/CardsFeature.h"

#include "cards/collection/CardDetatilDialogueBtn.h"
#include "cards/collection/CardGroupView.h"
#include "cards/collection/CardPanelCardBtnItem.h"
#include "cards/collection/CardPanelCharInfo.h"
#include "cards/collection/CardRoleView.h"
#include "cards/collection/CardTabView.h"
#include "cards/collection/CardView.h"
#include "cards/collection/Cards2dItemView.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/Cards3dItemView.h"
#include "cards/collection/Cards3dView.h"
#include "cards/collection/CardsDetailClickControl.h"
#include "cards/collection/CardsDetailItemView.h"
#include "cards/collection/CardsDetailPanel.h"
#include "cards/collection/CardsDetailRewardView.h"
#include "cards/collection/CardsDetailTopicView.h"
#include "cards/collection/CardsPanel.h"
#include "cards/collection/CardsSelectionPanel.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "cards/collection/CardsTitleItem.h"
#include "cards/collection/ExpBarController.h"
#include "cards/collection/NewCardUnlockPanel.h"

#include "core/util/StringHelper.h"
#include "engine/ComponentTypes.h"
#include "tables/DocModel.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {
namespace {

template <class T>
void AddType(const char* name) {
    if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
}

}  // namespace

void CardsFeature::Install() {
    NORVANE_LINK_PANEL(CardsSelectionPanel);
    NORVANE_LINK_PANEL(CardsPanel);
    NORVANE_LINK_PANEL(CardsDetailPanel);
    NORVANE_LINK_PANEL(CardsSimpleDetailPanel);
    NORVANE_LINK_PANEL(NewCardUnlockPanel);
    AddType<Cards2dView>(Cards2dView::TypeName);
    AddType<Cards2dItemView>(Cards2dItemView::TypeName);
    AddType<Cards3dView>(Cards3dView::TypeName);
    AddType<Cards3dItemView>(Cards3dItemView::TypeName);
    AddType<CardView>(CardView::TypeName);
    AddType<CardGroupView>(CardGroupView::TypeName);
    AddType<ExpBarController>(ExpBarController::TypeName);
    AddType<CardsDetailItemView>(CardsDetailItemView::TypeName);
    AddType<CardsDetailRewardView>(CardsDetailRewardView::TypeName);
    AddType<CardsDetailTopicView>(CardsDetailTopicView::TypeName);
    AddType<CardsDetailClickControl>(CardsDetailClickControl::TypeName);
    AddType<CardDetatilDialogueBtn>(CardDetatilDialogueBtn::TypeName);
    AddType<CardPanelCharInfo>(CardPanelCharInfo::TypeName);
    AddType<CardRoleView>(CardRoleView::TypeName);
    AddType<CardTabView>(CardTabView::TypeName);
    AddType<CardsTitleItem>(CardsTitleItem::TypeName);
    AddType<CardPanelCardBtnItem>(CardPanelCardBtnItem::TypeName);
    // Chapter titles write their numbers with the text table's numerals.
    StringHelper::SetDocTextLookup([](int id) { return DocModel::Instance().GetDocContentById(id); });
    // The reward toasts open the new-card pop-up for the first card among the rewards.
    FeatureEntry::services().openers[NewCardUnlockPanel::NAME] = [](const EntryArgs& args) {
        auto open = std::make_shared<NewCardUnlockPanelData>();
        open->id = args.id;
        UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::Level2, open);
    };
}

}  // namespace Norvane
