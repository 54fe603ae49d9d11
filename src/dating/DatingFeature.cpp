/*
 * Connects the dating code to the rest of the program in both directions. Install binds the shared
 * services first, then publishes the implementations and entries that other features reach through
 * Ports, and last registers the panels and component types. The Open functions each fill a fresh
 * data object and hand it to UIMgr with the level of the screen, so callers need none of the panel
 * or data headers. Nothing is kept here between calls; lasting state stays in the managers and the
 * shared proxy.
 */
#include "dating/DatingFeature.h"

#include "dating/FavouriteDreamCard.h"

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
#include "dating/tables/ClockRingModel.h"

#include "core/boot/ManagerRegistry.h"
#include "core/platform/HostReceivers.h"
#include "engine/ComponentTypes.h"
#include "mainscreen/MainScreenPorts.h"
#include "net/login/AlarmRinging.h"
#include "player/DatingFacts.h"
#include "protocol/SprotoType/EncounterChapterData.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenDreamMain.h"

#include <memory>
#include <optional>

namespace Norvane {
namespace {

// The player layer's badges of alarm rings and encounter chapters.
class Facts final : public DatingFacts {
public:
    // The two fields are copied out of the table row, so the caller holds no pointer into the
    // table; an unknown ring gives nullopt.
    std::optional<ClockRing> ClockRingOf(int ringId) override {
        const auto* row = ClockRingModel::Instance().GetClockRingById(ringId);
        if (!row) return std::nullopt;
        return ClockRing{row->chr, row->type};
    }
    // A chapter without data answers 0, which the caller cannot tell from a chapter whose state is
    // 0.
    int EncounterChapterState(int chr, int chapterId) override {
        const auto chapter = CommonEncounters::GetEncounterChapterData(chr, chapterId);
        return chapter ? chapter->state() : 0;
    }
};

// The login's start-up waits while the ringing screen is up.
class RingingScreen final : public AlarmRinging {
public:
    bool Ringing() override {
        RemindPanel* remind = UIMgr::GetPanel<RemindPanel>();
        // The panel's existence is not enough: one that is still around but inactive, itself or
        // through a parent, does not count as ringing and must not hold up the login.
        return remind && remind->gameObject()->activeInHierarchy();
    }
};

}  // namespace

void DatingFeature::OpenGifts(int chrId, int timeId, std::function<void()> closed) {
    auto data = std::make_shared<GivingPresentsPanelData>();
    data->chrId = chrId;
    data->TimeId = timeId;
    // The callback travels inside the panel's data; nothing here calls it, so it is up to the gift
    // screen to run it.
    data->callback = std::move(closed);
    UIMgr::OpenPanel<GivingPresentsPanel>(UILevel::Level1, data);
}

void DatingFeature::OpenClock(int chrId) {
    auto data = std::make_shared<CharacterClockPanelData>();
    data->character = chrId;
    // The alarm is read at each opening, so the screen starts from what ClockManager holds at that
    // moment.
    data->record = ClockManager::Instance().GetClock();
    UIMgr::OpenPanel<CharacterClockPanel>(UILevel::Level2, data);
}

// Also serves the main screen's OpenEncounterPanel entry, so a change here reaches both ways in.
void DatingFeature::OpenEncounters(int chrId) {
    auto data = std::make_shared<EncounterPanelData>();
    data->chr = chrId;
    UIMgr::OpenPanel<EncounterPanel>(UILevel::Level1, data);
}

void DatingFeature::OpenLoverVideos(int chrId) {
    auto data = std::make_shared<LoverVideoPanelData>();
    data->chrId = chrId;
    UIMgr::OpenPanel<LoverVideoPanel>(UILevel::Level2, data);
}

// The ports answer for dating only after this has run. Provide offers an implementation from here,
// while Use names a port that another feature implements, such as the favourite dream card.
void DatingFeature::Install() {
    CommonDateEvents::Install();
    CommonEncounters::Install();
    CommonClockRings::Install();
    Ports::Provide<DatingFacts>("dating", std::make_shared<Facts>());
    Ports::Use<FavouriteDreamCard>("dating");
    Ports::Use<OpenDreamMain>("dating");  // the sweetheart page's dream button
    Ports::Provide<AlarmRinging>("dating", std::make_shared<RingingScreen>());
    // The alarm clock: its start-up check, and the platform's fired notifications.
    ManagerRegistry::Register(ManagerId::ClockManager, [] { ClockManager::Instance().Init(); });
    // The receiver has no state of its own and looks the singleton up when a notification arrives,
    // so installing it does not touch ClockManager yet.
    struct Notifications final : HostNotificationReceiver {
        void Notification(const std::string& id) override { ClockManager::Instance().OnNotification(id); }
    };
    Ports::Provide<HostNotificationReceiver>("dating", std::make_shared<Notifications>());
    // The main screen's lover button: the first encounter, the date events before the sweetheart
    // page, the sweetheart page and the encounters.
    Ports::ProvideEntry<StartEncounter>("dating", [](const StartEncounter& a) {
        // The caller's callback is passed straight on to the request; this entry adds no handling
        // of its own. The date-event entry below works the same way.
        CommonEncounters::RequestStartEncounter(a.chrId, a.started);
    });
    Ports::ProvideEntry<FetchDateEvents>("dating", [](const FetchDateEvents& a) {
        CommonDateEvents::RequestDateEvent(a.chrId, a.fetched);
    });
    Ports::ProvideEntry<OpenSweetiePanel>("dating", [](const OpenSweetiePanel& a) {
        // This entry fetches nothing itself: a caller that wants current date events has to use
        // FetchDateEvents before it.
        auto data = std::make_shared<SweetiePanelData>();
        data->chrId = a.chrId;
        UIMgr::OpenPanel<SweetiePanel>(UILevel::Level1, data);
    });
    Ports::ProvideEntry<OpenEncounterPanel>("dating", [](const OpenEncounterPanel& a) { OpenEncounters(a.chrId); });
    // A new dating panel needs its line here too. ClockTipsPanel, for one, is named nowhere else
    // in these functions, so this line is its only tie to the feature.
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
    // These are parts used inside the screens, registered under their TypeName. An entry already
    // present is left as it is, so a repeated Install does not replace it.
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
