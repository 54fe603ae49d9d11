#include "dating/DatingFeature.h"

#include "dating/CommonClockRings.h"
#include "dating/CommonDateEvents.h"
#include "dating/CommonEncounters.h"
#include "dating/DateCalenderPanel.h"
#include "dating/SweetiePanel.h"
#include "dating/SweetiePanelData.h"
#include "dating/clock/CharacterClockPanel.h"
#include "dating/clock/CharacterClockPanelData.h"
#include "dating/clock/CharacterClockRingView.h"
#include "dating/clock/CirclePathControl.h"
#include "dating/clock/ClockCardView.h"
#include "dating/clock/ClockManager.h"
#include "dating/clock/ClockSettingView.h"
#include "dating/clock/ClockTipsPanel.h"
#include "dating/clock/RingPanel.h"
#include "dating/clock/RingView.h"
#include "dating/clock/RemindPanel.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/encounters/EncounterChapterView.h"
#include "dating/encounters/EncounterPanel.h"
#include "dating/encounters/EncounterPanelData.h"
#include "dating/gallery/LoverVideoListItem.h"
#include "dating/gallery/LoverVideoPanel.h"
#include "dating/gallery/LoverVideoPanelData.h"
#include "dating/gifts/GivingGiftItem.h"
#include "dating/gifts/GivingPresentsPanel.h"
#include "dating/gifts/GivingPresentsPanelData.h"

#include "core/boot/ManagerRegistry.h"
#include "core/platform/BridgeHooks.h"
#include "engine/ComponentTypes.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {
void DatingFeature::OpenGifts(int chrId, int timeId, std::function<void()> closed) {
    auto data = std::make_shared<GivingPresentsPanelData>();
    data->chrId = chrId;
    data->TimeId = timeId;
    data->callback = std::move(closed);
    UIMgr::OpenPanel<GivingPresentsPanel>(UILevel::Level1, data);
}

void DatingFeature::OpenClock(int chrId) {
    auto data = std::make_shared<CharacterClockPanelData>();
    data->character = chrId;
    data->record = ClockManager::Instance().GetClock();
    UIMgr::OpenPanel<CharacterClockPanel>(UILevel::Level2, data);
}

void DatingFeature::Install() {
    CommonDateEvents::Install();
    CommonEncounters::Install();
    CommonClockRings::Install();
    // The alarm clock: its start-up check, and the platform's fired notifications.
    ManagerRegistry::Register(ManagerId::ClockManager, [] { ClockManager::Instance().Init(); });
    BridgeHooks::Instance().onNotification = [](const std::string& id) { ClockManager::Instance().OnNotification(id); };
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
    // The main screen and the sweetheart page open a character's encounters.
    FeatureEntry::services().openers["EncounterPanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<EncounterPanelData>();
        data->chr = args.chrId;
        UIMgr::OpenPanel<EncounterPanel>(UILevel::Level1, data);
    };
    // The sweetheart page and the calendar open the gallery of played dates.
    FeatureEntry::services().openers["LoverVideoPanel"] = [](const EntryArgs& args) {
        auto data = std::make_shared<LoverVideoPanelData>();
        data->chrId = args.chrId;
        UIMgr::OpenPanel<LoverVideoPanel>(UILevel::Level2, data);
    };
    NORVANE_LINK_PANEL(SweetDatePanel);
    NORVANE_LINK_PANEL(SweetiePanel);
    NORVANE_LINK_PANEL(DateCalenderPanel);
    NORVANE_LINK_PANEL(GivingPresentsPanel);
    NORVANE_LINK_PANEL(EncounterPanel);
    NORVANE_LINK_PANEL(RemindPanel);
    NORVANE_LINK_PANEL(CharacterClockPanel);
    NORVANE_LINK_PANEL(RingPanel);
    NORVANE_LINK_PANEL(ClockTipsPanel);
    NORVANE_LINK_PANEL(LoverVideoPanel);
    Engine::ComponentTypes::AddIfMissing<GivingGiftItem>(GivingGiftItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<EncounterChapterView>(EncounterChapterView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CharacterClockRingView>(CharacterClockRingView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ClockCardView>(ClockCardView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ClockSettingView>(ClockSettingView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CirclePathControl>(CirclePathControl::TypeName);
    Engine::ComponentTypes::AddIfMissing<RingView>(RingView::TypeName);
    Engine::ComponentTypes::AddIfMissing<LoverVideoListItem>(LoverVideoListItem::TypeName);
}

}  // namespace Norvane
