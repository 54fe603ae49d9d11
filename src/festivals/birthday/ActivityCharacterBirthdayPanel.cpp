/*
 * Draws a character's birthday screen from two sources: the local event, task, reward and text
 * tables, and the task states the server sends. InitUI binds the parts, fills the texts that stay
 * fixed and then calls UpdateInfo, whose reply reaches Draw; the update event runs the same
 * request again. Draw pairs each table task with its server state and hands it to FillTask, which
 * chooses the buttons, texts and taps by task type and status. Taps go back through Claim or start
 * a dialogue. Callbacks hold a Ref to the panel and check it, because they can run after the panel
 * is gone.
 */
#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityModel.h"
#include "events/ActivityProxy.h"
#include "festivals/birthday/ActivityBirthdayTaskModel.h"
#include "festivals/birthday/BrithdayTaskView.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/ActivityRules.h"
#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrBirthdayEachData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "story/spd/StandingPicDialog.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvane {
namespace {

// Colour of a hand-in count that is below what the task needs; channels run from 0 to 1, hence the
// division by 255.
constexpr Engine::Color kShort{228 / 255.0f, 52 / 255.0f, 52 / 255.0f, 1.0f};
constexpr const char* kHandInLocked = "完成前一个任务后开启";
constexpr const char* kRewardLocked = "完成前两项任务后\n生日当天开启";

// Rewrites a table date for the screen and drops the seconds: "2026-01-05 09:30:00" becomes
// "2026/01/05 09:30". Text that does not parse gives an empty string, which TimeSpan takes as a
// failure.
std::string WrittenDate(const std::string& text) {
    const std::optional<DateTime> at = DateTime::TryParse(text);
    if (!at) return {};
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", at->Year(), at->Month(), at->Day(), at->Hour(), at->Minute());
}

void SetButtonSprite(Engine::Button* button, const char* sprite) {
    if (button) PanelParts::SetAtlasSprite(PanelParts::ImageOf(button), sprite);
}

// Item ids 1 and 2 are balances kept on the player's account, so they are read there; other ids
// are counted in the bag. A proxy that is not registered counts as owning nothing.
int Owned(int itemId) {
    if (itemId == 1 || itemId == 2) {
        const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        return player ? player->GetAccount(itemId) : 0;
    }
    const auto* bag = ProxyManager::GetProxy<ItemProxy>();
    return bag ? bag->GetItemCount(itemId) : 0;
}

// Without an item row the icon is left as it was.
void DrawIcon(CommonItemView& cell, const Item* row) {
    if (row) ItemExtension::SetSprite(cell.icon.Get(), ItemExtension::GetItemIcon(*row), false);
}

// A task not open yet (no server entry) shows `lockedText` in place of its detail: false then.
bool ShowDetailUnlessLocked(BrithdayTaskView& view, int status, const char* lockedText) {
    // Draw passes kLocked (-1) for a task without a server entry, so a negative status means
    // locked. Both parts are set on each call, which lets a row that was locked before switch back
    // to its detail.
    const bool locked = status < 0;
    if (locked) PanelParts::SetText(view.tips.Get(), lockedText);
    PanelParts::SetShown(view.tips.Get(), locked);
    PanelParts::SetShown(view.detail.Get(), !locked);
    return !locked;
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivityCharacterBirthdayPanel)

void ActivityCharacterBirthdayPanel::Open(int activityId) {
    auto data = std::make_shared<ActivityCharacterBirthdayPanelData>();
    data->activityId = activityId;
    UIMgr::OpenPanel<ActivityCharacterBirthdayPanel>(UILevel::Level2, data);
}

std::string ActivityCharacterBirthdayPanel::TimeSpan(const std::string& startTime, const std::string& endTime) {
    const std::string from = WrittenDate(startTime);
    const std::string to = WrittenDate(endTime);
    // One unreadable end empties the whole text, so half a time span is never shown.
    if (from.empty() || to.empty()) return {};
    return StringHelper::Fmt("活动时间：\n{0}~{1}", {from, to});
}

void ActivityCharacterBirthdayPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivityCharacterBirthdayPanelData>(data);
    // Data of another type, or none, is replaced by a default record with event id 0, so the code
    // below can use mData without a null check.
    if (!mData) mData = std::make_shared<ActivityCharacterBirthdayPanelData>();
    // The close callback is kept by the info bar, so it checks this Ref before it touches the
    // panel.
    Engine::Ref<ActivityCharacterBirthdayPanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (auto* panel = self.Get()) panel->CloseSelf(false);
                                                                    }),
                                                   transform());
    info_ = PanelParts::Get<Engine::Image>(this, "info");
    title_text_ = PanelParts::Get<Engine::Image>(this, "title_text");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    bubble_text_ = PanelParts::Get<Engine::Text>(this, "bubble/bubble_text");
    time_text_ = PanelParts::Get<Engine::Text>(this, "time_text");
    // The view type is registered before the template row asks for the component below.
    BrithdayTaskView::RegisterType();
    // The template is bound and then hidden; Draw fills the visible rows from it.
    if (Engine::GameObject* row = PanelParts::Get<Engine::GameObject>(this, "tasks/task_temple")) {
        auto* view = row->GetOrAddComponent<BrithdayTaskView>();
        view->Bind();
        task_temple_ = view;
        row->SetActive(false);
    }
    proxy = ProxyManager::GetProxy<ActivityProxy>();

    activity = ActivityModel::Instance().GetActivityById(mData->activityId);
    // constData stays empty both when the event row is missing and when its effectValue does not
    // parse. The log tells the two cases apart, and the screen goes on without the character's
    // pictures and bubble text.
    constData = activity ? BrithdayConstData::Parse(activity->effectValue) : std::nullopt;
    if (!activity) ShowLog("no event row " + std::to_string(mData->activityId));
    else if (!constData) ShowLog("the settings of event " + std::to_string(mData->activityId) + " do not read");
    if (constData) {
        // The character's number picks the pictures and texts: for 1 the title sprite is
        // CharacterBirthday_img_title1 and the bubble text is document 20124 + 1 = 20125.
        const int c = constData->character;
        PanelParts::SetAtlasSprite(title_text_.Get(), "CharacterBirthday_img_title" + std::to_string(c));
        if (Engine::Image* picture = info_.Get())
            picture->SetSprite("Textures/Texture/Activity/CharacterBirthday" + std::to_string(c));
        // The background is set on the template before any row is filled, so the rows carry it
        // without FillTask setting it.
        if (BrithdayTaskView* templ = task_temple_.Get())
            PanelParts::SetAtlasSprite(templ->bg.Get(), "CharacterBirthday_img_gradients0" + std::to_string(c));
        PanelParts::SetText(bubble_text_.Get(), DocModel::Instance().GetDocContentById(kBubbleDoc + c));
    } else {
        PanelParts::SetText(bubble_text_.Get(), "");
    }
    // The time span depends only on the event row, so it still appears when the settings do not
    // parse.
    PanelParts::SetText(time_text_.Get(), activity ? TimeSpan(activity->startTime, activity->endTime) : std::string());
    // Comes last because the reply draws into the template and through the proxy set up above.
    UpdateInfo();
}

void ActivityCharacterBirthdayPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(help_.Get(), this, [this] {
        if (!constData) return;  // no settings: no character to name the help text
        auto data = std::make_shared<TipsHelpPanelData>();
        data->type = 2;
        data->content = DocModel::Instance().GetDocContentById(kHelpDoc + constData->character);
        UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level2, data);
    });
    // UpdateInfo runs again on this event, so new task states reach a panel that is already open.
    subscriptions_.Listen<&ActivityCharacterBirthdayPanel::OnBirthdayDataUpdate>(GameSystemEvents::OnBirthdayDataUpdate, this);
}

void ActivityCharacterBirthdayPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Runs on each show, not only on creation, and clears only this event's badge.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, activityId());
}

void ActivityCharacterBirthdayPanel::OnBirthdayDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// Asks the server anew and draws in the reply, so the rows keep their former content until it
// arrives. Without a proxy nothing is requested.
void ActivityCharacterBirthdayPanel::UpdateInfo() {
    if (!proxy) return;
    Engine::Ref<ActivityCharacterBirthdayPanel> self(this);
    proxy->RequestGetActivityBirthdayTaskData(activityId(), [self](const std::shared_ptr<SprotoType::BirthdayTaskData>& d) {
        ActivityCharacterBirthdayPanel* panel = self.Get();
        if (!panel) return;
        // A reply without a record leaves the rows as they are and only logs.
        if (!d) {
            panel->ShowLog("the task reply carries no record");
            return;
        }
        panel->Draw(*d);
    });
}

void ActivityCharacterBirthdayPanel::Draw(const SprotoType::BirthdayTaskData& d) {
    const auto& chr = d.chr_data();
    // Set before the rows are filled, because DrawRewards reads it to choose the reward. A record
    // without character data counts as not the lover.
    lover_ = chr && chr->chr_cp() > 0;
    const std::vector<ActivityBirthdayTask> tasks = ActivityBirthdayTaskModel::Instance().GetActivityBirthdayTasksById(activityId());
    std::vector<int> ids;
    for (const ActivityBirthdayTask& t : tasks) ids.push_back(t.id);
    // The result is read by the same index as `tasks`, so `ids` must keep the table order and
    // leave no task out. With ids 101, 102, 103 and a state for 101 only, entries 1 and 2 are null
    // and those rows are drawn as locked.
    const auto states = ActivityRules::BirthdayTasks(&d, ids);
    // The list is rebuilt on each draw, so a row Ref taken from rows() earlier may not match the
    // new order.
    rows_.clear();
    UIRows::FillGroupView<BrithdayTaskView>(task_temple_.Get(), static_cast<int>(tasks.size()), [&](int i, BrithdayTaskView* view) {
        view->Bind();
        const auto& state = states[static_cast<std::size_t>(i)];
        FillTask(*view, tasks[static_cast<std::size_t>(i)], state ? state->status() : kLocked);
        rows_.emplace_back(view);
    });
    // Started after the rows are filled. Nothing here remembers that it has played, so it stops
    // only once the server reports 0.
    if (chr && chr->firstSP() > 0) StandingPicDialog::Start(UILevel::Level2, chr->firstSP(), {});
}

void ActivityCharacterBirthdayPanel::DrawRewards(BrithdayTaskView& view, const ActivityBirthdayTask& task) {
    // The reward id becomes a list of item stacks; the table holds one id for the lover and one
    // for everyone else.
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(lover_ ? task.loverReward : task.normalReward);
    UIRows::FillGroupView<CommonItemView>(view.item_temple.Get(), static_cast<int>(items.size()), [&](int i, CommonItemView* cell) {
        const ItemStack& stack = items[static_cast<std::size_t>(i)];
        const Item* row = ItemModel::Instance().GetItemById(stack.item_id);
        // An item that is unknown or marked invisible hides its cell but still occupies an index.
        // The flag is set both ways, so a cell used again for a visible item reappears.
        PanelParts::SetShown(cell->gameObject(), row && row->visible);
        DrawIcon(*cell, row);
        PanelParts::SetText(cell->num.Get(), std::to_string(stack.count));
    });
}

// Fills one owned/needed cell per required item and reports whether all are covered. A task
// without any readable pair has nothing short and so counts as complete.
bool ActivityCharacterBirthdayPanel::DrawHandIn(BrithdayTaskView& view, const ActivityBirthdayTask& task) {
    const IdDict needs = StringHelper::String2IdDict(task.requestStats);
    // Copied into a vector because the fill callback asks for entries by index.
    std::vector<std::pair<int, int>> list(needs.begin(), needs.end());
    // Captured by reference and returned right after the fill, so the result relies on the
    // callback running for each cell within the FillGroupView call.
    bool complete = true;
    UIRows::FillGroupView<CommonItemView>(view.item_temple.Get(), static_cast<int>(list.size()), [&](int i, CommonItemView* cell) {
        const auto [itemId, needed] = list[static_cast<std::size_t>(i)];
        const int owned = Owned(itemId);
        DrawIcon(*cell, ItemModel::Instance().GetItemById(itemId));
        const bool shortOf = owned < needed;
        if (shortOf) complete = false;
        if (Engine::Text* num = cell->num.Get()) {
            num->SetColor(shortOf ? kShort : Engine::Color::white());
            // The owned part is capped at the need: 500 of 300 is written "300/300", while 250
            // gives "250/300" in the short colour.
            PanelParts::SetText(num, std::to_string(std::min(owned, needed)) + "/" + std::to_string(needed));
        }
    });
    return complete;
}

// Sets up one row for its task type. The status is negative for a locked task, 0 or 1 for one that
// is open, and 2 for one already received; what separates 0 from 1 depends on the type.
void ActivityCharacterBirthdayPanel::FillTask(BrithdayTaskView& view, const ActivityBirthdayTask& task, int status) {
    PanelParts::SetText(view.title.Get(), task.requestContent);
    const int taskId = task.id;
    Engine::Ref<ActivityCharacterBirthdayPanel> self(this);
    // Captures the id and not the task, since the task lives in a vector local to Draw and is gone
    // by the time of a tap.
    auto claim = [self, taskId] {
        if (auto* panel = self.Get()) panel->Claim(taskId);
    };
    switch (task.type) {
        case ActivityBirthdayTask::kDialogue: {
            // A dialogue task has no lock text: its detail and rewards are shown whatever the
            // status is.
            PanelParts::SetShown(view.tips.Get(), false);
            PanelParts::SetShown(view.detail.Get(), true);
            PanelParts::SetShown(view.submit.Get(), false);
            PanelParts::SetShown(view.item_tips.Get(), true);
            DrawRewards(view, task);
            if (status < 0) return;  // no server entry yet: the buttons keep the template's state
            // Exactly one of the three shows for status 0, 1 or 2: go and talk, claim, or
            // received. Any higher status shows none of them.
            PanelParts::SetShown(view.go_to.Get(), status == 0);
            PanelParts::SetShown(view.reward.Get(), status == 1);
            PanelParts::SetShown(view.received.Get(), status == 2);
            // "11;12" becomes {11, 12}, the normal dialogue first and the lover's second.
            const std::vector<int> dialogues = StringHelper::String2IdList(task.requestStats, ';');
            UIInput::AddOnClickEvent(
                view.go_to.Get(), this,
                [self, dialogues] {
                    auto* panel = self.Get();
                    // A setting that does not hold exactly two ids makes the tap do nothing, which
                    // also keeps both index reads below in range.
                    if (!panel || dialogues.size() != 2) return;
                    // lover_ is read when the button is tapped, so it follows the latest server
                    // record.
                    StandingPicDialog::Start(UILevel::Level2, panel->lover_ ? dialogues[1] : dialogues[0], {});
                },
                true);
            UIInput::AddOnClickEvent(view.reward.Get(), this, claim, true);
            return;
        }
        case ActivityBirthdayTask::kHandIn: {
            PanelParts::SetShown(view.go_to.Get(), false);
            PanelParts::SetShown(view.reward.Get(), false);
            PanelParts::SetShown(view.item_tips.Get(), false);
            // Runs before the lock check, so the item cells are filled for a locked task too.
            const bool complete = DrawHandIn(view, task);
            if (!ShowDetailUnlessLocked(view, status, kHandInLocked)) return;
            // Status 0 and 1 are treated alike here: the local item count, not the server's
            // status, decides whether the button claims.
            const bool open = status == 0 || status == 1;
            PanelParts::SetShown(view.submit.Get(), open);
            PanelParts::SetShown(view.received.Get(), !open && status == 2);
            // Com_btn02 marks a button that will claim and Com_btn03 one that will not, matching
            // the test in the tap handler below.
            if (open) SetButtonSprite(view.submit.Get(), complete ? "Com_btn02" : "Com_btn03");
            // `complete` is the value from this draw; items gained afterwards count only once the
            // panel has been refreshed.
            UIInput::AddOnClickEvent(
                view.submit.Get(), this,
                [claim, complete] {
                    if (complete) claim();
                },
                true);
            return;
        }
        case ActivityBirthdayTask::kBirthdayReward: {
            PanelParts::SetShown(view.submit.Get(), false);
            PanelParts::SetShown(view.go_to.Get(), false);
            PanelParts::SetShown(view.item_tips.Get(), true);
            DrawRewards(view, task);
            if (!ShowDetailUnlessLocked(view, status, kRewardLocked)) return;
            // The button already shows at status 0, but with the Com_btn03 sprite and a tap that
            // does nothing; at status 1 it takes Com_btn02 and claims.
            const bool open = status == 0 || status == 1;
            PanelParts::SetShown(view.reward.Get(), open);
            PanelParts::SetShown(view.received.Get(), !open && status == 2);
            if (open) SetButtonSprite(view.reward.Get(), status == 1 ? "Com_btn02" : "Com_btn03");
            UIInput::AddOnClickEvent(
                view.reward.Get(), this,
                [claim, status] {
                    if (status != 0) claim();
                },
                true);
            return;
        }
        // Only the title has been set by now, so the other parts keep the state they had.
        default: ShowLog("task " + std::to_string(task.id) + " has an unknown type " + std::to_string(task.type)); return;
    }
}

// Sends the claim and shows what came back. The rows are not redrawn in this callback; that is
// left to the next UpdateInfo.
void ActivityCharacterBirthdayPanel::Claim(int taskId) {
    if (!proxy) return;
    proxy->RequestGetBirthdayTaskReward(taskId, [](const ActivityProxy::Items& items) {
        // A null or empty item list opens no reward box.
        if (items && !items->empty()) MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
    });
}

// Drops the references to the screen's parts. The event data, the settings and the proxy pointer
// are not parts and stay.
void ActivityCharacterBirthdayPanel::ClearUIComponents() {
    info_.Reset();
    title_text_.Reset();
    help_.Reset();
    bubble_text_.Reset();
    time_text_.Reset();
    task_temple_.Reset();
    rows_.clear();
    commonInfo_.Reset();
}

Engine::Text* ActivityCharacterBirthdayPanel::bubbleText() const { return bubble_text_.Get(); }
Engine::Text* ActivityCharacterBirthdayPanel::timeText() const { return time_text_.Get(); }
Engine::Image* ActivityCharacterBirthdayPanel::titleText() const { return title_text_.Get(); }
Engine::Image* ActivityCharacterBirthdayPanel::info() const { return info_.Get(); }

}  // namespace Norvane
