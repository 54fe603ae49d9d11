#include "dating/DatingFeature.h"

#include "dating/CommonDateEvents.h"
#include "dating/date/SweetDatePanel.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {

void DatingFeature::Install() {
    CommonDateEvents::Install();
    // The main screen fetches the character's date events before it opens the sweetheart page;
    // it goes on only after a successful reply.
    FeatureEntry::services().requests["RequestDateEvent"] = [](const EntryArgs& args, FeatureEntry::Done done) {
        CommonDateEvents::RequestDateEvent(args.chrId, [args, done = std::move(done)] {
            if (done) done(args);
        });
    };
    NORVANE_LINK_PANEL(SweetDatePanel);
}

}  // namespace Norvane
