/*
 * Lists the events from ActivityProxy and opens the screen that belongs to the one clicked. OnShow
 * fills and sorts allActivity_, makes the row templates and sets the list's count; the list then
 * asks OnGetItemByIndex for rows. Row indexes refer to allActivity_, so its order and the list's
 * count must change together. A click goes through OnItemClick to StartActivity, and then this
 * panel closes. Some screens open only when a reply arrives, so those callbacks capture nothing of
 * the panel.
 */
#include "events/ActivityPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActivityListItem.h"
#include "events/ActivityModel.h"
#include "events/ActivityProxy.h"
#include "events/ActivityRechargePanel.h"
#include "events/DailyCheckPanel.h"
#include "events/DailyCheckPanelData.h"
#include "events/FetchCollectMap.h"
#include "events/OpenCharacterBirthday.h"
#include "events/OpenCollectMapHub.h"
#include "events/OpenMatchTest.h"
#include "events/RecurringEvents.h"
#include "events/SevenDaysPanel.h"
#include "events/invitation/InviationCodePanel.h"
#include "events/survey/SurveyPanel.h"
#include "account/GameAnnouncePanel.h"
#include "rooms/CoffeeHouseVipPanel.h"
#include "rooms/DIYHousePanel.h"
#include "shop/FundBannerPanel.h"
#include "story/spd/StandingPicDialog.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "rooms/DIYHouse.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr Engine::Vector2 kListSize{1400, 900};
constexpr Engine::Vector2 kRowSize{1300, 220};

// An event without an Activity row counts as priority 0, so it sorts below any positive priority.
int PriorityOf(const SprotoType::ActivityData& event) {
    const Activity* row = ActivityModel::Instance().GetActivityById(event.id());
    return row ? row->priority : 0;
}

// 0 stands for an event without an Activity row; StartActivity has no case for it and logs an
// error.
int TypeOf(const SprotoType::ActivityData& event) {
    const Activity* row = ActivityModel::Instance().GetActivityById(event.id());
    return row ? row->type : 0;
}

// Events with no row or no template name share one template, named after ActivityListItem.
std::string RowTemplateOf(const SprotoType::ActivityData& event) {
    const Activity* row = ActivityModel::Instance().GetActivityById(event.id());
    return row && !row->resBanner_menu.empty() ? row->resBanner_menu : std::string(ActivityListItem::NAME);
}

template <class Screen>
void Open(UILevel level, UIDataPtr data = {}) {
    UIMgr::OpenPanel<Screen>(level, std::move(data));
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivityPanel)

void ActivityPanel::SortByPriority(Events& events) {
    // The sort is stable, so events of equal priority keep the proxy's order: priorities 5, 9, 5
    // become 9, first 5, second 5. Entries are dereferenced and must not be null.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return PriorityOf(*a) > PriorityOf(*b); });
}

void ActivityPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityPanelData>(data);
    if (!mData) mData = std::make_shared<ActivityPanelData>();
    // Both callbacks below hold this Ref and test it when called, so a late call from the view or
    // the list does not touch a destroyed panel.
    Engine::Ref<ActivityPanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (ActivityPanel* panel = self.Get()) panel->OnbackBtnClick();
                                                                    }),
                                                   transform());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    loopListView_ = PanelParts::List(this, "loopListView", kListSize);
    // The list starts with no rows, because the events and their templates are only known in
    // OnShow.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            ActivityPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    activityProxy = ProxyManager::GetProxy<ActivityProxy>();
}

void ActivityPanel::ClearUIComponents() {
    loopListView_.Reset();
    commonInfo_.Reset();
}

void ActivityPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Without a proxy the list is simply empty.
    allActivity_ = activityProxy ? activityProxy->GetAllActivity() : Events();
    SortByPriority(allActivity_);
    Engine::LoopListView* list = loopListView_.Get();
    if (!list) return;
    // Templates come before the count, since OnGetItemByIndex asks the list for a row by template
    // name once there are items to show.
    for (const auto& event : allActivity_) EnsureRowTemplate(RowTemplateOf(*event));
    list->SetListItemCount(static_cast<int>(allActivity_.size()), true);
    list->RefreshAllShownItem();
}

// Does nothing for a name the list already has, so events sharing a template, and later shows,
// build it only once. The Button and ActivityListItem are put on the row's own object, where
// InitItem finds the button.
void ActivityPanel::EnsureRowTemplate(const std::string& name) {
    Engine::LoopListView* list = loopListView_.Get();
    if (!list || list->HasItemTemplate(name)) return;
    Engine::GameObject* row = Engine::GameObject::Create(name, list->gameObject());
    row->AddComponent<Engine::RectTransform>()->SetSizeDelta(kRowSize);
    row->AddComponent<Engine::Image>();
    row->AddComponent<Engine::Button>();
    row->AddComponent<ActivityListItem>()->InitItem();
    list->AddItemTemplate(row);
}

Engine::LoopListViewItem* ActivityPanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    // An index outside allActivity_ yields no row.
    if (!listView || index < 0 || index >= static_cast<int>(allActivity_.size())) return nullptr;
    const auto& event = allActivity_[static_cast<std::size_t>(index)];
    Engine::LoopListViewItem* item = listView->NewListViewItem(RowTemplateOf(*event));
    if (!item) return nullptr;
    // Each shown row named by its place (ActivityListItem1 at the top), so a path names one row.
    item->gameObject()->SetName(fmt::format("{}{}", ActivityListItem::NAME, index + 1));
    auto* row = item->GetOrAddComponent<ActivityListItem>();
    // The flag limits this block to one run per item object, while the data below is set on every
    // request. The click handler uses the index it is given instead of capturing this one, so it
    // stays right when the item later shows another event.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<ActivityPanel> self(this);
        row->onItemClick = [self](int i, const std::any& clickData) {
            if (ActivityPanel* panel = self.Get()) panel->OnItemClick(i, clickData);
        };
    }
    // The list entry itself is wrapped, because ActivityListItem::SetItemData accepts only a
    // std::shared_ptr<SprotoType::ActivityData>.
    row->SetItemData(std::any(event), index, -1);
    return item;
}

void ActivityPanel::OnItemClick(int index, const std::any& /*clickData*/) {
    if (index < 0 || index >= static_cast<int>(allActivity_.size())) return;
    // This copies the list entry instead of referring to it, so the event outlives any change to
    // allActivity_ while StartActivity runs.
    const auto event = allActivity_[static_cast<std::size_t>(index)];
    StartActivity(*event);
    // The panel closes whatever StartActivity did, even when the type is unknown or a reply is
    // still awaited.
    CloseSelf(false);
}

void ActivityPanel::OnbackBtnClick() { CloseSelf(false); }

// Chooses the screen by the type in the Activity table, not by the event's id. Types 1, 4, 13 and
// 14 request data first and open their screen from the callback; without a current RecurringEvents
// or DIYHouse they open nothing.
void ActivityPanel::StartActivity(const SprotoType::ActivityData& event) {
    const int type = TypeOf(event);
    // The id is copied out because the sign-in callback may run after the event reference has
    // ended.
    const int id = event.id();
    switch (type) {
        case 1: {
            RecurringEvents* family = RecurringEvents::Current();
            if (!family) return;
            family->RequestDailySignIn(
                [id](bool ok) {
                    if (!ok) return;
                    auto data = std::make_shared<DailyCheckPanelData>();
                    data->activityId = id;
                    Open<DailyCheckPanel>(UILevel::Level1, data);
                },
                true);
            return;
        }
        case 2: Open<FundBannerPanel>(UILevel::Level1); return;
        case 3: Open<SurveyPanel>(UILevel::Level2); return;  // the survey (event 1)
        case 4: {
            RecurringEvents* family = RecurringEvents::Current();
            if (!family) return;
            family->RequestSeventData(
                [](bool ok) {
                    // A failed request opens nothing.
                    if (ok) Open<SevenDaysPanel>(UILevel::Level1);
                },
                true);
            return;
        }
        case 7: Ports::Call(OpenMatchTest{}); return;
        case 8: Open<CoffeeHouseVipPanel>(UILevel::Level1); return;
        case 9: Open<InviationCodePanel>(UILevel::Level1); return;
        case 10:
            // false marks the first pass, in which OpenCollectMap may still play the introduction.
            Ports::Call(FetchCollectMap{[](const auto& record) { OpenCollectMap(record, false); }});
            return;
        case 12: Open<GameAnnouncePanel>(UILevel::Level1); return;
        case 13:
            if (DIYHouse* family = DIYHouse::Current())
                family->RequestDIYData([] { Open<DIYHousePanel>(UILevel::Level1); });
            return;
        case 14: {
            RecurringEvents* family = RecurringEvents::Current();
            if (family) family->RequestRechargeData([] { Open<ActivityRechargePanel>(UILevel::Level1); });
            return;
        }
        // The argument is built from the type: 19 gives 19001 and 22 gives 22001.
        case 19:
        case 20:
        case 21:
        case 22: {
            // The birthday of the type, whatever the event's own id.
            Ports::Call(OpenCharacterBirthday{type * 1000 + 1});
            return;
        }
        default: Engine::Log::Error("未知type : {0}", type); return;
    }
}

// A non-zero state opens the hub. State 0 on the first pass starts the introduction, whose end
// fetches the record again and returns here with afterIntroduction true; if the state is still 0
// then, the method stops, so the introduction cannot repeat in a loop.
void ActivityPanel::OpenCollectMap(const std::shared_ptr<SprotoType::ActivityDrawingData>& data,
                                   bool afterIntroduction) {
    // A fetch that brings no record opens nothing.
    if (!data) return;
    if (data->state() != 0) {
        Ports::Call(OpenCollectMapHub{});
        return;
    }
    if (afterIntroduction) return;  // still not seen: nothing opens
    // The introduction first; whatever ending it reaches, the map is asked again.
    StandingPicDialog::Start(UILevel::Level2, data->start_spds_id(), [](int) {
        Ports::Call(FetchCollectMap{[](const auto& record) { OpenCollectMap(record, true); }});
    });
}

Engine::LoopListView* ActivityPanel::loopListView() const { return loopListView_.Get(); }

}  // namespace Norvane
