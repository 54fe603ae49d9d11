/*
 * Connects the story modes to the rest of the program through one call. Install runs the detective
 * and dream installs, registers the component types, links the panels and provides a handler for
 * each request type that other modules raise. A handler turns such a request into opening or
 * closing a panel, so the module that raises it needs the request's header and not the panel's
 * class. Install itself opens nothing; the handlers act later, when a request arrives.
 */
#include "storymodes/StorymodesFeature.h"

#include "articles/reader/CloseDeepDivingPages.h"
#include "articles/reader/OpenActionPointRefill.h"
#include "articles/reader/OpenArticleSettlement.h"
#include "mainscreen/MainScreenEntries.h"
#include "storymodes/deepdiving/ChapterBgBallController.h"
#include "storymodes/deepdiving/ChapterBgController.h"
#include "storymodes/deepdiving/ChapterDetailView.h"
#include "storymodes/deepdiving/ChapterItemControl.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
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
#include "navigation/OpenDeepDivingChapters.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/OpenDeepDivingSection.h"

namespace Norvane {

// The test fixture calls this before every test, so a step added here must stand being run again.
// Component types belong here too, so that they are known by name before a template that uses them
// is loaded.
void StorymodesFeature::Install() {
    CommonDetective::Install();
    DreamFeature::Install();
    CommonInfoView::RegisterType();
    DetectiveViews::RegisterTypes();
    NORVANE_LINK_PANEL(DetectiveSectionPanel);
    // The request carries nothing the handler reads; the panel opens with empty data.
    Ports::ProvideEntry<OpenCaseNotebook>("storymodes", [](const OpenCaseNotebook&) {
        UIMgr::OpenPanel<DetectiveSectionPanel>(UILevel::Level1, {}, {}, {}, false, true);
    });
    NORVANE_LINK_PANEL(DetectiveMainPanel);
    NORVANE_LINK_PANEL(DetectiveAnswerPanel);
    NORVANE_LINK_PANEL(DetectiveDeductionPanel);
    NORVANE_LINK_PANEL(DeepDivingImagePanel);
    NORVANE_LINK_PANEL(DeepDivingSectionPanel);
    NORVANE_LINK_PANEL(DeepDivingLoadingPanel);
    NORVANE_LINK_PANEL(DeepDivingRecoverActionPoint);
    // AddIfMissing leaves a type already registered under that name in place, which makes a second
    // Install harmless for these lines. The name is the class's kTypeName, so changing that
    // constant also changes what templates must call the component.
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
    Ports::ProvideEntry<OpenArticleSettlement>("storymodes", [](const OpenArticleSettlement& a) {
        auto data = std::make_shared<DeepDivingSettlementPanelData>();
        // The request brings the row's id and the panel wants the table row, so it is looked up
        // here, before the panel opens.
        data->articleAttr = ArticleAttrModel::Instance().GetArticleAttrById(a.articleAttrId);
        data->items = a.items;
        data->spId = a.spId;
        // The data block is shared with the panel, so it outlives this handler; it is filled
        // completely before it is handed over.
        UIMgr::OpenPanel<DeepDivingSettlementPanel>(UILevel::Level1, data, false);
    });
    // The loading screen, the card detail and the jump hub open the chapter page.
    Ports::ProvideEntry<OpenDeepDivingChapters>("storymodes", [](const OpenDeepDivingChapters& a) {
        // Goes through the panel's own static function instead of UIMgr, so the handling of the
        // character, type, card and jump ids stays with the panel.
        DeepDivingChapterPanel::OpenChapters(a.chrId, a.type, a.cardId, a.jumpId);
    });
    // The main screen's and the map's deep diving entry.
    Ports::ProvideEntry<OpenDeepDivingSection>("storymodes", [](const OpenDeepDivingSection&) {
        UIMgr::OpenPanel<DeepDivingSectionPanel>(UILevel::Level1, {}, {}, {}, false, true);
    });
    // The reader replaces the pages it was opened from.
    Ports::ProvideEntry<CloseDeepDivingPages>("storymodes", [](const CloseDeepDivingPages& a) {
        // A page is closed only if it is there, so the request works whichever way the reader was
        // reached. The chapter page goes in either case, the section page only when the request
        // asks for it: with section false it stays open beneath.
        if (UIMgr::GetPanel<DeepDivingChapterPanel>()) UIMgr::ClosePanel<DeepDivingChapterPanel>(false);
        if (a.section && UIMgr::GetPanel<DeepDivingSectionPanel>()) UIMgr::ClosePanel<DeepDivingSectionPanel>(false);
    });
    // The reader's scan start when the action points run short.
    Ports::ProvideEntry<OpenActionPointRefill>("storymodes", [](const OpenActionPointRefill&) {
        // Level and flags differ on purpose of use from the page entries above: Level3 instead of
        // Level1, and true, false where the notebook and the section page pass false, true.
        // Copying a neighbouring call would change how it opens.
        UIMgr::OpenPanel<DeepDivingRecoverActionPoint>(UILevel::Level3, {}, {}, {}, true, false);
    });
}

}  // namespace Norvane
