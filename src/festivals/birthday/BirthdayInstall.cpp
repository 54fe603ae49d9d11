/*
 * Turns a request to open a character's birthday into opening the panel with the event id the
 * request carries; linking the panel comes first.
 */
#include "festivals/birthday/BirthdayInstall.h"

#include "events/OpenCharacterBirthday.h"
#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void InstallBirthday() {
    NORVANE_LINK_PANEL(ActivityCharacterBirthdayPanel);
    Ports::ProvideEntry<OpenCharacterBirthday>("festivals",
                                               [](const OpenCharacterBirthday& a) { ActivityCharacterBirthdayPanel::Open(a.eventId); });
}

}  // namespace Norvane
