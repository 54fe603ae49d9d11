#include "festivals/matchtest/MatchTestInstall.h"

#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "festivals/matchtest/MatchTestHelpPanel.h"
#include "festivals/matchtest/MatchTestMakeQuestionPanel.h"
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"
#include "festivals/matchtest/MatchTestSectionPanel.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void InstallMatchTest() {
    NORVANE_LINK_PANEL(MatchTestSectionPanel);
    NORVANE_LINK_PANEL(MatchTestAnswerQuestionPanel);
    NORVANE_LINK_PANEL(MatchTestMyQuestionsPanel);
    NORVANE_LINK_PANEL(MatchTestMakeQuestionPanel);
    NORVANE_LINK_PANEL(MatchTestHelpPanel);
}

}  // namespace Norvane
