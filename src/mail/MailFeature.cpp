/*
 * Puts the mail folder to work in the rest of the program with one Install call. The services are
 * registered first, then the panels are linked and the component types that templates name are
 * made known. Two entries let other code open the mailbox or the energy recovery screen by sending
 * a request type, without including the panel's header.
 */
#include "mail/MailFeature.h"

#include "core/services/ProxyManager.h"
#include "mail/MailDetailPanel.h"
#include "mail/MailItemCells.h"
#include "mail/MailListItem.h"
#include "mail/MailPanel.h"
#include "mail/MailProxy.h"
#include "mail/NoteProxy.h"
#include "mail/NotebookItemView.h"
#include "mail/NotebookPanel.h"
#include "mail/NotebookTabView.h"
#include "mail/PlayerPropTips.h"
#include "mail/PlayerPropTipsPanel.h"
#include "mail/RecoverPowerPanel.h"
#include "mail/UpLevelPanel.h"
#include "mainscreen/MainScreenEntries.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonTopBarInfo.h"

#include "engine/ComponentTypes.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenEnergyRecovery.h"

namespace Norvane {

void MailFeature::Install() {
    ProxyManager::RegisterService<MailProxy>("MailProxy");
    ProxyManager::RegisterService<NoteProxy>("NoteProxy");
    Ports::Use<MailItemCells>("mail");

    NORVANE_LINK_PANEL(MailPanel);
    Ports::ProvideEntry<OpenMail>("mail", [](const OpenMail&) { UIMgr::OpenPanel<MailPanel>(UILevel::Level1, {}, {}, {}, true); });
    NORVANE_LINK_PANEL(MailDetailPanel);
    NORVANE_LINK_PANEL(NotebookPanel);
    NORVANE_LINK_PANEL(PlayerPropTipsPanel);
    NORVANE_LINK_PANEL(UpLevelPanel);
    NORVANE_LINK_PANEL(RecoverPowerPanel);

    // Asked before adding, so a second Install does not add the row type again.
    if (!Engine::ComponentTypes::Has(MailListItem::kName)) Engine::ComponentTypes::Add<MailListItem>(MailListItem::kName);
    CommonTopBarInfo::RegisterType();  // named by the mail screen's template
    NotebookTabView::RegisterType();
    NotebookItemView::RegisterType();

    PlayerPropTips::Install();
    // The information bar's energy button.
    Ports::ProvideEntry<OpenEnergyRecovery>("mail", [](const OpenEnergyRecovery&) {
        // Opens on Level2, while the mailbox entry above opens on Level1.
        UIMgr::OpenPanel<RecoverPowerPanel>(UILevel::Level2);
    });
}

}  // namespace Norvane
