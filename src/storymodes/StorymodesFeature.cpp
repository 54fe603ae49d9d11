#include "storymodes/StorymodesFeature.h"

#include "storymodes/deepdiving/DeepDivingImagePanel.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveAnswerPanel.h"
#include "storymodes/detective/DetectiveDeductionPanel.h"
#include "storymodes/detective/DetectiveMainPanel.h"
#include "storymodes/detective/DetectiveSectionPanel.h"
#include "storymodes/detective/DetectiveViews.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"

namespace Norvane {

void StorymodesFeature::Install() {
    CommonDetective::Install();
    CommonInfoView::RegisterType();
    DetectiveViews::RegisterTypes();
    NORVANE_LINK_PANEL(DetectiveSectionPanel);
    NORVANE_LINK_PANEL(DetectiveMainPanel);
    NORVANE_LINK_PANEL(DetectiveAnswerPanel);
    NORVANE_LINK_PANEL(DetectiveDeductionPanel);
    NORVANE_LINK_PANEL(DeepDivingImagePanel);
}

}  // namespace Norvane
