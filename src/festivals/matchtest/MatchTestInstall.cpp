/*
 * Links the five match test panels into the program and provides the entry that answers an
 * OpenMatchTest request by opening the hub at Level1.
 */
#include "festivals/matchtest/MatchTestInstall.h"

#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "festivals/matchtest/MatchTestHelpPanel.h"
#include "festivals/matchtest/MatchTestMakeQuestionPanel.h"
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"
#include "festivals/matchtest/MatchTestSectionPanel.h"
#include "events/OpenMatchTest.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void InstallMatchTest() {
    NORVANE_LINK_PANEL(MatchTestSectionPanel);
    Ports::ProvideEntry<OpenMatchTest>("festivals", [](const OpenMatchTest&) {
        UIMgr::OpenPanel<MatchTestSectionPanel>(UILevel::Level1);
    });
    NORVANE_LINK_PANEL(MatchTestAnswerQuestionPanel);
    NORVANE_LINK_PANEL(MatchTestMyQuestionsPanel);
    // The questionnaire screen names the maker by string and doesn't include its header, so
    // nothing there would pull the panel into the link.
    NORVANE_LINK_PANEL(MatchTestMakeQuestionPanel);
    NORVANE_LINK_PANEL(MatchTestHelpPanel);
}

}  // namespace Norvane
