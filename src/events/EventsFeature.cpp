/*
 * Wires the event screens and services into the rest of the program. EventsFeature::Install
 * registers the ActivityProxy service, links the panels, and provides ports and entries through
 * which other folders read event data or open event screens. The adapter classes hold no state:
 * they look up the proxy or the table on each call and return an empty value when nothing is
 * found. InstallMainScreen handles what the main screen needs, including the login cat pop-up,
 * whose closing has to be reported exactly once.
 */
#include "events/EventsFeature.h"

#include "mainscreen/MainScreenEntries.h"
#include "shop/EventCurrencies.h"

#include "bonds/BondsFeature.h"
#include "core/services/ProxyManager.h"
#include "events/ActivityHelpPanel.h"
#include "events/ActivityListItem.h"
#include "events/ActivityMessagePanel.h"
#include "events/ActivityPanel.h"
#include "events/ActivityProxy.h"
#include "events/ActivityRechargePanel.h"
#include "events/DailyCheckPanel.h"
#include "events/FetchCollectMap.h"
#include "events/OpenCharacterBirthday.h"
#include "events/OpenCollectMapHub.h"
#include "events/OpenMatchTest.h"
#include "events/SevenDaysLoginPanel.h"
#include "events/SevenDaysPanel.h"
#include "events/EventRedPoints.h"
#include "events/RecurringEvents.h"
#include "events/hideandseek/HideAndSeekItem.h"
#include "events/invitation/InviationCodeEnterCodePanel.h"
#include "events/invitation/InviationCodePanel.h"
#include "events/invitation/InviationCodePuzzleView.h"
#include "events/invitation/InviationCodeSharePanel.h"
#include "events/survey/SurveyPanel.h"
#include "events/survey/SurveySelectionView.h"
#include "events/ActivityModel.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/DrawHiddenObject.h"
#include "navigation/EventRows.h"
#include "navigation/OpenInvitationCodes.h"
#include "navigation/OpenTotalTopUp.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "shop/OpenEventHelp.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {

// Looked up on every call and not kept, so the adapters below never hold on to a service. The
// result can be null, and each caller tests it.
ActivityProxy* Events() { return ProxyManager::GetProxy<ActivityProxy>(); }

// The held event records, for the main screen and the folders below the events.
class Records final : public EventRecords {
public:
    std::vector<int> ActiveIds() override {
        ActivityProxy* events = Events();
        return events ? events->GetActiveActivities() : std::vector<int>();
    }
    std::shared_ptr<const SprotoType::ActivityData> Record(int id) override {
        ActivityProxy* events = Events();
        return events ? events->GetActivityData(id) : nullptr;
    }
    std::shared_ptr<SprotoType::SignInCatData> SignInCat() override {
        ActivityProxy* events = Events();
        return events ? events->GetSignInCatData() : nullptr;
    }
};

class Rows final : public EventRows {
public:
    // Copies the needed columns into a Row, so the caller does not depend on the table's own type.
    // An unknown id gives nullopt.
    std::optional<Row> Of(int id) override {
        const Activity* row = ActivityModel::Instance().GetActivityById(id);
        if (!row) return std::nullopt;
        return Row{row->id, row->priority, row->resBanner, row->effectValue};
    }
};

void InstallMainScreen() {
    Ports::Provide<EventRecords>("events", std::make_shared<Records>());
    // The banner strip's rows: the event table's.
    Ports::Provide<EventRows>("events", std::make_shared<Rows>());
    // The start-up pop-up of the login cat, with the cat record.
    Ports::ProvideEntry<OpenSignInCat>("events", [](const OpenSignInCat& a) {
        // The callback sits behind a shared pointer because closed is copied into two panel hooks
        // and also called directly. All copies share this one slot, so the first call empties it
        // for the others.
        auto pending = std::make_shared<std::function<void()>>(a.closed);
        auto closed = [pending] {
            // The slot is emptied before the callback runs, so a callback that closes the panel
            // again finds nothing left to call. The explicit null is needed because a moved-from
            // std::function is not guaranteed to be empty.
            std::function<void()> once = std::move(*pending);
            *pending = nullptr;
            if (once) once();
        };
        auto data = std::make_shared<SevenDaysLoginPanelData>();
        data->info = a.info;
        SevenDaysLoginPanel* cat = UIMgr::OpenPanel<SevenDaysLoginPanel>(UILevel::Level2, data, false);
        // No panel means no hook will ever fire, so the end is reported at once and the caller is
        // not left waiting.
        if (!cat) {
            closed();
            return;
        }
        // Both ways of leaving the screen are hooked. If closing also hides the panel, the second
        // report finds the slot empty and does nothing.
        cat->OnClosed(closed);
        cat->OnPanelHide(closed);
        // An event without seven days closes the pop-up while it opens.
        if (UIMgr::GetPanel<SevenDaysLoginPanel>() != cat) closed();
    });
    Ports::ProvideEntry<CloseSignInCat>("events",
                                        [](const CloseSignInCat&) { UIMgr::ClosePanel<SevenDaysLoginPanel>(false); });
    // The event help pop-up, for the screens of the folders below (the time-limited packs).
    Ports::ProvideEntry<OpenEventHelp>("events", [](const OpenEventHelp& a) { ActivityHelpPanel::Open(a.docId); });
    Ports::ProvideEntry<FetchSevenDays>("events", [](const FetchSevenDays& a) {
        RecurringEvents* family = RecurringEvents::Current();
        if (!family) return;
        family->RequestSeventData(
            [fetched = a.fetched](bool ok) {
                if (ok && fetched) fetched();
            },
            a.force);
    });
}

}  // namespace

namespace {

// The event shops' price tags read the event currencies of the event list.
class Currencies final : public EventCurrencies {
public:
    std::string Icon(int activityId, int type) override {
        const auto* events = ProxyManager::GetProxy<ActivityProxy>();
        return events ? events->GetActivityCurrencyIcon(activityId, type) : std::string();
    }
    int Count(int activityId, int type) override {
        const auto* events = ProxyManager::GetProxy<ActivityProxy>();
        return events ? events->GetActivityCurrencyNum(activityId, type) : 0;
    }
};

}  // namespace

// Connects the whole feature: first the ports it uses, then its services and the data it provides,
// then panels and the entries that open them. The lambdas run only when their entry is called, so
// nothing is opened here.
void EventsFeature::Install() {
    // The event list's roads into the festivals.
    Ports::Use<FetchCollectMap>("events");
    Ports::Use<OpenCharacterBirthday>("events");
    Ports::Use<OpenMatchTest>("events");
    Ports::Use<OpenCollectMapHub>("events");
    ProxyManager::RegisterService<ActivityProxy>("ActivityProxy");
    Ports::Provide<EventCurrencies>("events", std::make_shared<Currencies>());
    // The badge answers installed next read their seven-days state from this family, through
    // RecurringEvents::Of.
    RecurringEvents::Install();
    EventRedPoints::Install();
    NORVANE_LINK_PANEL(ActivityPanel);
    NORVANE_LINK_PANEL(ActivityHelpPanel);
    NORVANE_LINK_PANEL(ActivityMessagePanel);
    NORVANE_LINK_PANEL(DailyCheckPanel);
    NORVANE_LINK_PANEL(SevenDaysPanel);
    Ports::ProvideEntry<OpenSevenDays>("events", [](const OpenSevenDays&) { UIMgr::OpenPanel<SevenDaysPanel>(UILevel::Level1); });
    Ports::ProvideEntry<OpenEventList>("events", [](const OpenEventList&) { UIMgr::OpenPanel<ActivityPanel>(UILevel::Level1); });
    NORVANE_LINK_PANEL(SevenDaysLoginPanel);
    NORVANE_LINK_PANEL(ActivityRechargePanel);
    NORVANE_LINK_PANEL(SurveyPanel);
    NORVANE_LINK_PANEL(InviationCodePanel);
    // The jump hub's invitation codes and total top-up.
    Ports::ProvideEntry<OpenInvitationCodes>("events", [](const OpenInvitationCodes&) {
        UIMgr::OpenPanel<InviationCodePanel>(UILevel::Level1);
    });
    Ports::ProvideEntry<OpenTotalTopUp>("events", [](const OpenTotalTopUp&) {
        UIMgr::OpenPanel<ActivityRechargePanel>(UILevel::Level1);
    });
    NORVANE_LINK_PANEL(InviationCodeEnterCodePanel);
    NORVANE_LINK_PANEL(InviationCodeSharePanel);
    // The invitation's share button opens the bonds' share chooser.
    InviationCodePanel::ShareOpener() = [](InviationCodePanel::ShareRequest r) {
        BondsFeature::OpenShare(r.shareId, r.tipDoc, std::move(r.onShared), UILevel::Level2);
    };
    InviationCodePuzzleView::RegisterType();
    SurveySelectionView::RegisterType();
    InstallMainScreen();
    // The map scenes' hidden pictures: drawn and claimed by the event's item.
    Ports::ProvideEntry<DrawHiddenObject>("events", [](const DrawHiddenObject& a) {
        // Both pointers have to be set, since the row is dereferenced for Attach. A request
        // lacking either one is ignored.
        if (a.item && a.row) HideAndSeekItem::Attach(a.item, *a.row);
    });
}

}  // namespace Norvane
