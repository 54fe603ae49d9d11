#include "dating/DatingFeature.h"

#include "dating/CommonDateEvents.h"
#include "dating/CommonEncounters.h"
#include "dating/DateCalenderPanel.h"
#include "dating/SweetiePanel.h"
#include "dating/SweetiePanelData.h"
#include "dating/date/SweetDatePanel.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {

void DatingFeature::Install() {
    CommonDateEvents::Install();
    CommonEncounters::Install();
    // The main screen fetches the character's date events before it opens the sweetheart page;
    // it goes on only after a successful reply.
    FeatureEntry::services().requests["RequestDateEvent"] = [](const EntryArgs& args, FeatureEntry::Done done) {
        CommonDateEvents::RequestDateEvent(args.chrId, [args, done = std::move(done)] {
            if (done) done(args);
        });
    };
    // ... and opens it for the character it names.
    FeatureEntry::services().openers["SweetiePanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<SweetiePanelData>();
        data->chrId = args.chrId;
        UIMgr::OpenPanel<SweetiePanel>(UILevel::Level1, data);
    };
    NORVANE_LINK_PANEL(SweetDatePanel);
    NORVANE_LINK_PANEL(SweetiePanel);
    NORVANE_LINK_PANEL(DateCalenderPanel);
}

}  // namespace Norvane
