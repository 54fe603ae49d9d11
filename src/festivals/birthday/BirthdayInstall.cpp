#include "festivals/birthday/BirthdayInstall.h"

#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {

void InstallBirthday() {
    NORVANE_LINK_PANEL(ActivityCharacterBirthdayPanel);
    FeatureEntry::services().openers[ActivityCharacterBirthdayPanel::NAME] = [](const EntryArgs& args) {
        ActivityCharacterBirthdayPanel::Open(args.id);
    };
}

}  // namespace Norvane
