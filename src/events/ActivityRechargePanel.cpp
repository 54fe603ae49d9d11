/*
 * Runs the panel of the total recharge event: a list of reward tiers, a summary of the next tier
 * to reach or claim, and an optional extra reward. The tiers come from a table and are read once
 * in InitUI, while the player's score and tier states come from the record held by
 * RecurringEvents. OnShow takes that record and fills the summary, the list, the dates and the
 * extra block; the update event takes it again and redoes the summary and the list. Claiming the
 * extra reward goes through RecurringEvents, and closing the panel may clear the event's red
 * point.
 */
#include "events/ActivityRechargePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/ActivityRechargeRewardItem.h"
#include "events/RecurringEvents.h"
#include "events/SevenTaskRewardItem.h"
#include "items/rewards/RewardExtension.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Rows are as wide as the list. At 200 high, a 700 high view has room for three and a half of
// them, spacing aside.
constexpr Engine::Vector2 kRewardListSize{1300, 700};
constexpr Engine::Vector2 kRewardRowSize{1300, 200};

// Looked up at each use and not stored. It can be null, so callers test it before asking for
// anything.
RecurringEvents* Family() { return RecurringEvents::Current(); }

// Finds the server's state for a table tier by a linear search over the record, skipping null
// entries. A missing list and a missing tier both give -1, which InitNearestReward treats as not
// yet claimed.
int StateOf(const SprotoType::ActivityTotalRechargeData& data, int id) {
    if (!data.recharge_data()) return -1;
    for (const auto& tier : *data.recharge_data())
        if (tier && tier->id() == id) return tier->state();
    return -1;  // no state for the tier
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivityRechargePanel)

std::string ActivityRechargePanel::TimeText(std::int64_t start, std::int64_t end) {
    // Month, day and year are printed without padding, hours and minutes with two digits, so a
    // start on 5 January 2027 at 9:05 reads 2027/1/5 09:05. The label stands on a line of its own.
    const DateTime s = TimeManager::GetCurrentDateTime(start);
    const DateTime e = TimeManager::GetCurrentDateTime(end);
    return fmt::format("活动时间:\r\n{}/{}/{} {:02}:{:02}~{}/{}/{} {:02}:{:02}", s.Year(), s.Month(), s.Day(), s.Hour(), s.Minute(),
                       e.Year(), e.Month(), e.Day(), e.Hour(), e.Minute());
}

// Builds the widgets that the other methods reach through stored references. No server data is
// read here; that waits for OnShow.
void ActivityRechargePanel::InitUI(const UIDataPtr& /*data*/) {
    using P = PanelParts;
    // The callbacks below hold this reference in place of a raw pointer and test it on each call,
    // so one that runs after the panel is gone does nothing.
    Engine::Ref<ActivityRechargePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (ActivityRechargePanel* panel = self.Get()) panel->CloseSelf(false);
                                                                    }),
                                                   transform());
    loopListView_ = P::List(this, "loopListView", kRewardListSize);
    // The template has to be in place before rows can be requested under its name in
    // OnGetItemByIndex.
    P::RowTemplate<ActivityRechargeRewardItem>(loopListView_.Get(), ActivityRechargeRewardItem::NAME, kRewardRowSize,
                                               [](ActivityRechargeRewardItem& row) { row.InitItem(); });
    // The list starts with 0 items because the tiers are loaded only further down; OnShow sets the
    // real count. For a panel that is gone the callback returns no row.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            ActivityRechargePanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    // The table's order matters: it is the order of the rows, and InitNearestReward stops at the
    // first fitting tier.
    rewards = ActivityTotalRechargeModel::Instance().GetAllRewards();
    summaryText_ = P::Get<Engine::Text>(this, "summary/summaryText");
    noRewardText_ = P::Get<Engine::Text>(this, "summary/noRewardText");
    // The objects are named from 1, so summary/reward1 becomes cell 0 of the vector.
    for (int k = 1; k <= 3; ++k)
        summaryCells_.emplace_back(P::Get<Engine::GameObject>(this, fmt::format("summary/reward{}", k))->GetOrAddComponent<SevenTaskRewardItem>());
    tipsBtn_ = P::Get<Engine::Button>(this, "tipsBtn");
    normal_ = P::Get<Engine::GameObject>(this, "normal");
    timeText_ = P::Get<Engine::Text>(this, "normal/timeText");
    extra_ = P::Get<Engine::GameObject>(this, "extra", P::kHidden);
    extraTimeText_ = P::Get<Engine::Text>(this, "extra/timeText");
    extraName_ = P::Get<Engine::Text>(this, "extra/extraName");
    getBtn_ = P::Get<Engine::Button>(this, "extra/getBtn", P::kHidden);
    P::ImageOf(getBtn_.Get());
    extraReceived_ = P::Get<Engine::GameObject>(this, "extra/extraReceived", P::kHidden);
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

// Connects the two buttons and the data event. It uses the widgets found by InitUI, so it has to
// run after it.
void ActivityRechargePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(tipsBtn_.Get(), this, [] {
        auto data = std::make_shared<TipsHelpPanelData>();
        data->content = DocModel::Instance().GetDocContentById(kHelpText);
        data->type = 1;
        UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level3, data);
    });
    UIInput::AddOnClickEvent(getBtn_.Get(), this, [this] { OnGetBtnClick(); });
    subscriptions_.Listen<&ActivityRechargePanel::OnActivityRechargeDataUpdate>(GameSystemEvents::OnActivityRechargeDataUpdate, this);
}

// Drops the widget references only; the tiers and the held record stay. Afterwards the accessors
// at the end of the class return null, and summaryCell does so for every index because the vector
// is empty.
void ActivityRechargePanel::ClearUIComponents() {
    summaryCells_.clear();
    commonInfo_.Reset();
    loopListView_.Reset();
    summaryText_.Reset();
    noRewardText_.Reset();
    tipsBtn_.Reset();
    normal_.Reset();
    timeText_.Reset();
    extra_.Reset();
    extraTimeText_.Reset();
    extraName_.Reset();
    getBtn_.Reset();
    extraReceived_.Reset();
}

// The record is taken first, since the summary, the dates and the extra block all depend on it.
// Without the service it is null and each of those parts falls back to its empty form.
void ActivityRechargePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RecurringEvents* family = Family();
    activityData = family ? family->GetRechargeData() : nullptr;
    InitNearestReward();
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(static_cast<int>(rewards.size()), true);
        list->RefreshAllShownItem();
    }
    shown_ = true;
    std::string time;
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    // The dates are not in the recharge record, so its activity id is used to find the event in
    // the general list. If the record, the service or the event is missing, the time text is
    // cleared.
    const auto event = activityData && events ? events->GetActivityData(activityData->activity_id()) : nullptr;
    if (event) time = TimeText(event->start_time(), event->end_time());
    PanelParts::SetText(timeText_.Get(), time);
    RefreshExtra(time);
}

// Switches between the normal and the extra block, of which exactly one is shown. No record, or an
// extra_cond of -1, means there is no extra reward.
void ActivityRechargePanel::RefreshExtra(const std::string& time) {
    if (!activityData || activityData->extra_cond() == -1) {
        PanelParts::SetShown(normal_.Get(), true);
        PanelParts::SetShown(extra_.Get(), false);
        return;
    }
    PanelParts::SetShown(normal_.Get(), false);
    PanelParts::SetShown(extra_.Get(), true);
    PanelParts::SetText(extraTimeText_.Get(), time);
    // The reward may convert to several items, but only the first gives the name. An empty reward
    // or an item missing from the table leaves the name blank.
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(activityData->extra_reward());
    const Item* item = items.empty() ? nullptr : ItemModel::Instance().GetItemByIdFast(items.front().item_id);
    PanelParts::SetText(extraName_.Get(), item ? item->name : std::string());
    // State 1 shows the claim button and state 2 the received mark. Any other value hides both.
    PanelParts::SetShown(getBtn_.Get(), activityData->extra_reward_state() == 1);
    PanelParts::SetShown(extraReceived_.Get(), activityData->extra_reward_state() == 2);
}

// Picks the first tier in table order that is not yet claimed and describes it in the summary.
// With states 2, 2, 1, 0 the third tier is chosen and announced as claimable; with 2, 0, 0 it is
// the second, with the score still missing.
void ActivityRechargePanel::InitNearestReward() {
    const ActivityTotalRecharge* nearest = nullptr;
    int state = -1;
    if (activityData)
        for (const ActivityTotalRecharge& row : rewards) {
            // Kept outside the loop because the text below depends on it. The break leaves it at
            // the state of the chosen tier.
            state = StateOf(*activityData, row.id);
            if (state == -1 || state == 0 || state == 1) {
                nearest = &row;
                break;
            }
        }
    if (!nearest) {
        PanelParts::SetText(summaryText_.Get(), std::string());
        // Without a record or tiers the summary stays empty; with every tier claimed it says so.
        PanelParts::SetText(noRewardText_.Get(), activityData && !rewards.empty()
                                                     ? DocModel::Instance().GetDocContentById(kAllClaimedText)
                                                     : std::string());
        for (auto& cell : summaryCells_) PanelParts::SetShown(cell.Get(), false);
        return;
    }
    PanelParts::SetText(noRewardText_.Get(), std::string());
    // With a tier at 300 and a score of 120 the text asks for 180 more. The number is used only
    // when the tier is not claimable yet.
    const int needed = nearest->score - activityData->score();
    PanelParts::SetText(summaryText_.Get(), state == 1 ? DocModel::Instance().GetDocContentById(kClaimableText)
                                                       : DocModel::Instance().GetDocFormatById(kStillNeededText, std::to_string(needed)));
    ActivityRechargeRewardItem::FillRewards(summaryCells_, nearest->rewardId);
}

// Supplies the row for one index when the list asks for it. An index outside the tiers gets null,
// so the access to the vector below stays in range.
Engine::LoopListViewItem* ActivityRechargePanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    if (!listView || index < 0 || index >= static_cast<int>(rewards.size())) return nullptr;
    Engine::LoopListViewItem* item = listView->NewListViewItem(ActivityRechargeRewardItem::NAME);
    if (!item) return nullptr;
    // Row names count from 1, so index 0 gets the suffix 1.
    item->gameObject()->SetName(std::string(ActivityRechargeRewardItem::NAME) + std::to_string(index + 1));
    auto* row = item->GetOrAddComponent<ActivityRechargeRewardItem>();
    // Items can come back for another index, so the one-time setup is guarded by a flag on the
    // item itself. The data further down is set on every call, otherwise a reused row would show
    // its former tier.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        if (shown_) row->sortingOrder = LayerSortIndex();
    }
    row->SetItemData(rewards[static_cast<std::size_t>(index)], index, -1);
    return item;
}

// Takes the record again and does not rely on the held pointer, which may be outdated or may have
// to become null. The tier count is unchanged, so it is the refresh that brings the visible rows
// up to date.
void ActivityRechargePanel::OnActivityRechargeDataUpdate(int, const EventArgs&) {
    RecurringEvents* family = Family();
    activityData = family ? family->GetRechargeData() : nullptr;
    InitNearestReward();
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(static_cast<int>(rewards.size()), false);
        list->RefreshAllShownItem();
    }
}

// Asks for the extra reward; the widgets change only in the callback, so until then the button
// stays as it is.
void ActivityRechargePanel::OnGetBtnClick() {
    RecurringEvents* family = Family();
    if (!family) return;
    Engine::Ref<ActivityRechargePanel> self(this);
    family->GetActivityRechargeExtraReward([self](const RecurringEvents::Items& items) {
        // The reward box doesn't need the panel and appears even if it was closed meanwhile. Only
        // the button and the received mark are behind the check of the reference.
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
        if (ActivityRechargePanel* panel = self.Get()) {
            PanelParts::SetShown(panel->getBtn_.Get(), false);
            PanelParts::SetShown(panel->extraReceived_.Get(), true);
        }
    });
}

// Clears the event's red point unless a tier is still claimable: one tier in state 1 is enough to
// return early and keep it. Without a record there is no activity id to clear.
void ActivityRechargePanel::OnClose() {
    UIPanel::OnClose();
    if (!activityData) return;
    if (activityData->recharge_data())
        for (const auto& tier : *activityData->recharge_data())
            if (tier && tier->state() == 1) return;
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, activityData->activity_id());
}

// These accessors hand out plain pointers without ownership. Fetch them anew after the widgets
// were cleared, as they are null from then on.
Engine::LoopListView* ActivityRechargePanel::loopListView() const { return loopListView_.Get(); }
Engine::Text* ActivityRechargePanel::summaryText() const { return summaryText_.Get(); }
Engine::Text* ActivityRechargePanel::noRewardText() const { return noRewardText_.Get(); }
SevenTaskRewardItem* ActivityRechargePanel::summaryCell(int k) const {
    // Counts from 0, and an index outside the built cells gives null.
    return k >= 0 && k < static_cast<int>(summaryCells_.size()) ? summaryCells_[static_cast<std::size_t>(k)].Get() : nullptr;
}
Engine::Text* ActivityRechargePanel::timeText() const { return timeText_.Get(); }
Engine::GameObject* ActivityRechargePanel::normalBlock() const { return normal_.Get(); }
Engine::GameObject* ActivityRechargePanel::extraBlock() const { return extra_.Get(); }
Engine::Button* ActivityRechargePanel::getBtn() const { return getBtn_.Get(); }
Engine::GameObject* ActivityRechargePanel::extraReceived() const { return extraReceived_.Get(); }
Engine::Text* ActivityRechargePanel::extraName() const { return extraName_.Get(); }

}  // namespace Norvane
