/*
 * Wires the event into the program in one call: first the service side through
 * SecretsEvent::Install, then the component types of the milestone list, then the panels. It also
 * answers the main screen's OpenSecretsHub request by opening the hub panel.
 */
#include "festivals/secrets/SecretsInstall.h"

#include "engine/ComponentTypes.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsMessagePanel.h"
#include "festivals/secrets/ActivitySecretsPanel.h"
#include "festivals/secrets/ActivitySecretsRewardItem.h"
#include "festivals/secrets/ActivitySecretsRewardPanel.h"
#include "festivals/secrets/ActivitySecretsRewardTypeItem.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "festivals/secrets/ActivitySecretsTodayPanel.h"
#include "festivals/secrets/SecretsEvent.h"
#include "mainscreen/MainScreenEntries.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void InstallSecrets() {
    SecretsEvent::Install();
    // Before any screen's template is read: the milestone list's row and cells are named there,
    // and the list's copies keep their types.
    Engine::ComponentTypes::AddIfMissing<ActivitySecretsRewardItem>(ActivitySecretsRewardItem::NAME);
    // A type already registered under that name is left as it is, which lets the whole function
    // run again.
    Engine::ComponentTypes::AddIfMissing<ActivitySecretsRewardTypeItem>(ActivitySecretsRewardTypeItem::TypeName);
    NORVANE_LINK_PANEL(ActivitySecretsPanel);
    // Opens the panel and fetches nothing; a fresh record comes from the separate FetchSecrets
    // entry, which the main screen runs first.
    Ports::ProvideEntry<OpenSecretsHub>("festivals", [](const OpenSecretsHub&) {
        UIMgr::OpenPanel<ActivitySecretsPanel>(UILevel::Level1);
    });
    NORVANE_LINK_PANEL(ActivitySecretsMessagePanel);
    NORVANE_LINK_PANEL(ActivitySecretsTodayPanel);
    NORVANE_LINK_PANEL(ActivitySecretsDetailPanel);
    NORVANE_LINK_PANEL(ActivitySecretsTaskPanel);
    NORVANE_LINK_PANEL(ActivitySecretsRewardPanel);
}

}  // namespace Norvane
