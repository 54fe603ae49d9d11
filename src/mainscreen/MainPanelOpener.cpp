/*
 * Registers the opener once under its type name and has its start open the main panel, keeping no
 * state itself.
 */
#include "mainscreen/MainPanelOpener.h"

#include "engine/ComponentTypes.h"
#include "mainscreen/MainPanel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void MainPanelOpener::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MainPanelOpener>(kTypeName);
}

void MainPanelOpener::Start() { UIMgr::OpenPanel<MainPanel>(UILevel::Level1); }

}  // namespace Norvane
