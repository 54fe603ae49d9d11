#include "storymodes/StorymodesFeature.h"

#include "storymodes/deepdiving/ChapterBgBallController.h"
#include "storymodes/deepdiving/ChapterBgController.h"
#include "storymodes/deepdiving/ChapterDetailView.h"
#include "storymodes/deepdiving/ChapterItemControl.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "articles/reader/ArticleSettlement.h"
#include "storymodes/deepdiving/DeepDivingImagePanel.h"
#include "storymodes/deepdiving/DeepDivingNewTopicPanel.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanel.h"
#include "storymodes/deepdiving/DeepDivingSettlementTopicView.h"
#include "tables/ArticleAttrModel.h"
#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"
#include "storymodes/deepdiving/DeepDivingRecoverActionPoint.h"
#include "storymodes/deepdiving/DeepDivingSectionPanel.h"
#include "storymodes/deepdiving/DeepDivingSectionRoleView.h"
#include "storymodes/deepdiving/DeepDrivingRolesView.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveDeductionPanel.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveSectionPanel.h"
#include "storymodes/detective/DetectiveViews.h"
#include "storymodes/dream/DreamFeature.h"

#include "engine/ComponentTypes.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"
#include "ui/widgets/CommonInfoView.h"

namespace Norvane {

void StorymodesFeature::Install() {
    CommonDetective::Install();
    DreamFeature::Install();
    CommonInfoView::RegisterType();
    DetectiveViews::RegisterTypes();
    NORVANE_LINK_PANEL(DetectiveSectionPanel);
    NORVANE_LINK_PANEL(DetectiveMainPanel);
    NORVANE_LINK_PANEL(DetectiveAnswerPanel);
    NORVANE_LINK_PANEL(DetectiveDeductionPanel);
    NORVANE_LINK_PANEL(DeepDivingImagePanel);
    NORVANE_LINK_PANEL(DeepDivingSectionPanel);
    NORVANE_LINK_PANEL(DeepDivingLoadingPanel);
    NORVANE_LINK_PANEL(DeepDivingRecoverActionPoint);
    Engine::ComponentTypes::AddIfMissing<DeepDivingSectionRoleView>(DeepDivingSectionRoleView::kTypeName);
    Engine::ComponentTypes::AddIfMissing<DeepDrivingRolesView>(DeepDrivingRolesView::kTypeName);
    NORVANE_LINK_PANEL(DeepDivingChapterPanel);
    Engine::ComponentTypes::AddIfMissing<ChapterBgController>(ChapterBgController::kTypeName);
    Engine::ComponentTypes::AddIfMissing<ChapterBgBallController>(ChapterBgBallController::kTypeName);
    Engine::ComponentTypes::AddIfMissing<ChapterItemControl>(ChapterItemControl::kTypeName);
    Engine::ComponentTypes::AddIfMissing<ChapterDetailView>(ChapterDetailView::kTypeName);
    NORVANE_LINK_PANEL(DeepDivingSettlementPanel);
    Engine::ComponentTypes::AddIfMissing<DeepDivingSettlementTopicView>(DeepDivingSettlementTopicView::kTypeName);
    NORVANE_LINK_PANEL(DeepDivingNewTopicPanel);
    // The reader after a confirmed finish of a deep diving chapter.
    FeatureEntry::services().openers["DeepDivingSettlementPanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<DeepDivingSettlementPanelData>();
        if (const auto* finish = std::any_cast<ArticleSettlement>(&args.data)) {
            data->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(finish->articleAttrId);
            data->items = finish->items;
            data->spId = finish->spId;
        } else {
            data->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(args.id);
        }
        UIMgr::OpenPanel<DeepDivingSettlementPanel>(UILevel::Level1, data, false);
    };
    // The loading screen, the card detail and the jump hub open the chapter page.
    FeatureEntry::services().openers["DeepDivingChapterPanel"] = [](const EntryArgs& args) {
        DeepDivingChapterPanel::OpenFromEntry(args);
    };
    // The main screen's and the map's deep diving entry.
    FeatureEntry::services().openers["DeepDivingSectionPanel"] = [](const EntryArgs&) {
        UIMgr::OpenPanel<DeepDivingSectionPanel>(UILevel::Level1, {}, {}, {}, false, true);
    };
    // The reader's scan start when the action points run short.
    FeatureEntry::services().openers["DeepDivingRecoverActionPoint"] = [](const EntryArgs&) {
        UIMgr::OpenPanel<DeepDivingRecoverActionPoint>(UILevel::Level3, {}, {}, {}, true, false);
    };
}

}  // namespace Norvane
