#include "mainscreen/MainscreenFeature.h"

#include "mainscreen/MainCharacterIconView.h"
#include "mainscreen/MainNewMessageItemView.h"
#include "mainscreen/MainPanel.h"
#include "mainscreen/MainPanelOpener.h"
#include "mainscreen/MainParkFgController.h"
#include "mainscreen/MainRoleContentView.h"
#include "mainscreen/MainSceneStart.h"
#include "mainscreen/MainSceneTimelines.h"
#include "mainscreen/MainScreenPorts.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/GuideRunning.h"

namespace Norvane {

void MainscreenFeature::Install() {
    NORVANE_LINK_PANEL(MainPanel);
    // The lover button's roads into the dating feature.
    Ports::Use<StartEncounter>("mainscreen");
    Ports::Use<GuideRunning>("mainscreen");
    Ports::Use<FetchDateEvents>("mainscreen");
    Ports::Use<OpenSweetiePanel>("mainscreen");
    Ports::Use<OpenEncounterPanel>("mainscreen");
    Ports::Use<MainSceneTimelines>("mainscreen");
    MainRoleContentView::RegisterType();
    MainPanelOpener::RegisterType();
    MainSceneStart::RegisterType();
    MainParkFgController::RegisterType();
    MainCharacterIconView::RegisterType();
    MainNewMessageItemView::RegisterType();
}

}  // namespace Norvane
