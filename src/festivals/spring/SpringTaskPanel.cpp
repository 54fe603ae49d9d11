/*
 * Draws the spring festival's tasks from the records held by ActivityProxy and the rows of the
 * task table. InitUI binds the parts, stores any task data it was opened with in the proxy, and
 * draws through UpdateInfo, which every OnSpringDataUpdate event calls again. UpdateMainTask fills
 * the main task and the day signs, UpdateSubTask the sorted list of the others. A record's state
 * steers the looks and clicks: 1 can be claimed, 2 has been claimed. A claim goes through Claim to
 * the proxy, whose answer leads to the reward box, after a dialogue if the task has one.
 */
#include "festivals/spring/SpringTaskPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/ActivityNewyearMonsterModel.h"
#include "festivals/spring/ActivityNewyearTaskModel.h"
#include "festivals/spring/SpringTaskDetailPanel.h"
#include "festivals/spring/SpringTaskSignView.h"
#include "festivals/spring/SpringTaskView.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTaskItemData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "shop/PriceTagView.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringTaskPanel)

using SprotoType::ActivityNewYearTaskData;

// Each pair is a label and its font size; the two-line labels take the smaller 22. Labels are
// matched to the type 1 rows by position, so the order here must follow the order of those rows in
// the table.
const std::array<std::pair<const char*, int>, 6> SpringTaskPanel::signStrings = {{
    {"9", 38}, {"10", 34}, {"除\n夕", 22}, {"春\n节", 22}, {"13", 34}, {"14", 34}}};

namespace {

constexpr int kTaskEndedDoc = 344;
constexpr Engine::Color kShort = Rgb8(255, 0, 0);
constexpr Engine::Color kEnough = Rgb8(255, 255, 255);
constexpr Engine::Color kSignClaimed = Rgb8(195, 53, 42);
constexpr Engine::Color kSignOpen = Rgb8(255, 233, 110);
constexpr Engine::Color kSignLocked = Rgb8(149, 130, 62);

// The record of a task id, or null.
std::shared_ptr<ActivityNewYearTaskData> Record(const SprotoType::ActivityNewYearData* data, long long id) {
    // Data that has not arrived, a missing map and an unknown id all end in null, so callers need
    // a single check.
    if (!data || !data->task_data()) return nullptr;
    auto it = data->task_data()->find(id);
    return it == data->task_data()->end() ? nullptr : it->second;
}

// Returns a copy, and an absent list reads as an empty one, so callers can loop without a null
// check.
std::vector<int32_t> Ids(const sproto::List<int32_t>& list) { return list ? *list : std::vector<int32_t>{}; }

// Takes plain objects, while the template below takes references to components and switches the
// object they sit on. Both skip a part that is null.
void Shown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class T>
void Shown(const Engine::Ref<T>& c, bool shown) {
    if (T* t = c.Get()) t->gameObject()->SetActive(shown);
}

// The reward cell: the task's reward picture, no count, opening what the reward holds.
void RewardCell(CommonItemView* cell, const ActivityNewyearTask& row, UIPanel* owner) {
    if (!cell) return;
    if (AtlasManager* atlas = AtlasManager::Instance()) ItemExtension::SetSprite(cell->icon.Get(), atlas->GetIconById(row.icon), false);
    if (Engine::Text* num = cell->num.Get()) num->gameObject()->SetActive(false);
    // The reward id is copied out so that the click handler doesn't hold on to the row reference
    // after this call returns.
    const int reward = row.reward;
    UIInput::AddOnClickEvent(cell->button.Get(), owner, [reward] {
        auto data = std::make_shared<SpringTaskDetailPanelData>();
        data->reward = reward;
        UIMgr::OpenPanel<SpringTaskDetailPanel>(UILevel::Level3, data);
    }, true);
}

// The items to hand in, each with "gathered/needed", red while short.
void SourceCells(CommonItemView* templ, const ActivityNewYearTaskData* record) {
    // Null entries are dropped before the cells are counted; otherwise an empty record would take
    // up a cell. A missing record gives no cells at all.
    std::vector<std::shared_ptr<SprotoType::ActivityNewYearTaskItemData>> req;
    if (record && record->req_data())
        for (const auto& r : *record->req_data())
            if (r) req.push_back(r);
    UIRows::FillGroupView<CommonItemView>(templ, static_cast<int>(req.size()), [&](int i, CommonItemView* cell) {
        const auto& r = req[static_cast<std::size_t>(i)];
        if (const Item* item = ItemExtension::FindRow(static_cast<int>(r->id())))
            ItemExtension::SetSprite(cell->icon.Get(), ItemExtension::GetItemIcon(*item), false);
        if (Engine::Text* num = cell->num.Get()) {
            num->SetText(fmt::format("{0}/{1}", r->got_num(), r->num()));
            // With 3 gathered of 5 the text is "3/5" in red; at 5 of 5, or more, it is white.
            num->SetColor(r->got_num() < r->num() ? kShort : kEnough);
        }
    });
}

// Only state 1 gets the claimable button and label. Every other state shares the second pair of
// pictures, so whether the button is visible at all is left to the caller.
void ClaimLook(Engine::Button* button, Engine::Image* label, int state) {
    if (button)
        if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetSprite(state == 1 ? "Com_btn02" : "Com_btn01");
    if (label) label->SetSprite(state == 1 ? "SpringFestiva_txt_exchange" : "SpringFestiva_txt_exchange2");
}

// Gives the place of a state in the task list, lower first: claimable, in progress, claimed, then
// -1. Other values, such as -2, get 4.
int Rank(int state) {
    switch (state) {
        case 1: return 0;
        case 0: return 1;
        case 2: return 2;
        case -1: return 3;
        default: return 4;
    }
}

}  // namespace

void SpringTaskPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ SpringTaskPanel:]ProcessMsg {0} is not implemented", eventId);
}

void SpringTaskPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringTaskPanelData>(data);
    // Default data has neither tasks nor types, so the proxy's own data is then left as it is.
    if (!mData) mData = std::make_shared<SpringTaskPanelData>();
    SpringTaskView::RegisterTypes();
    Engine::GameObject* root = gameObject();
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    main_task_name = PanelParts::Get<Engine::Text>(this, "main/main_task_name");
    main_task_exchange_source_temple = SpringTaskView::ItemCell(root, "main/sources/main_task_exchange_source_temple", PanelParts::kHidden);
    main_task_exchange_result = SpringTaskView::ItemCell(root, "main/main_task_exchange_result", PanelParts::kShown);
    main_task_exchange = PanelParts::Get<Engine::Button>(this, "main/main_task_exchange");
    // The returned reference is not kept; ClaimLook looks the Image up on the button's object when
    // it changes the picture.
    PanelParts::Get<Engine::Image>(this, "main/main_task_exchange");
    main_task_exchange_text = PanelParts::Get<Engine::Image>(this, "main/main_task_exchange/main_task_exchange_text");
    main_task_received = PanelParts::Get<Engine::GameObject>(this, "main/main_task_received", PanelParts::kHidden);
    main_task_locked = PanelParts::Get<Engine::GameObject>(this, "main/main_task_locked", PanelParts::kHidden);
    main_task_locked_text = PanelParts::Get<Engine::Text>(this, "main/main_task_locked/main_task_locked_text");
    sign_temple = PanelParts::Get<SpringTaskSignView>(this, "signs/sign_temple", PanelParts::kHidden);
    task_temple = PanelParts::Get<SpringTaskView>(this, "tasks/task_temple", PanelParts::kHidden);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    // Runs before UpdateInfo, which reads the proxy and not mData. One given part is enough to
    // write both, so the records and the id lists in the proxy always come from the same panel
    // data.
    if (auto spring = proxy ? proxy->GetSpringData() : nullptr; spring && (mData->tasks || mData->types)) {
        spring->set_task_data(mData->tasks);
        spring->set_type_task_ids(mData->types);
    }
    UpdateInfo();
}

// Redraws come from the data event. Claim itself changes nothing on screen apart from the dialogue
// and the reward box.
void SpringTaskPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover.Get(), this, [this] { OnBack(); });
    subscriptions_.Listen<&SpringTaskPanel::OnSpringDataUpdate>(GameSystemEvents::OnSpringDataUpdate, this);
    subscriptions_.Listen<&SpringTaskPanel::OnActivitiesUpdate>(GameSystemEvents::OnActivitiesUpdate, this);
}

void SpringTaskPanel::UpdateInfo() {
    UpdateMainTask();
    UpdateSubTask();
}

void SpringTaskPanel::Claim(int id, int dialogue, bool withDialogue) {
    if (!proxy) return;
    // The callback doesn't capture the panel, so an answer that arrives after the panel has closed
    // can still show the reward.
    proxy->RequestSpringTaskReward(id, [dialogue, withDialogue](const ActivityProxy::Items& items) {
        auto shown = RewardExtension::ToDialogItems(items);
        if (!withDialogue || dialogue == StandingPicDialog::kNoDialogue) {
            MessageBox::ShowReward(std::string(), std::string(), std::move(shown));
            return;
        }
        // The items are copied into this handler, since the dialogue outlives the callback. The
        // reward box opens when the dialogue calls back, not together with it.
        StandingPicDialog::Start(UILevel::Level2, dialogue, [shown](int) {
            MessageBox::ShowReward(std::string(), std::string(), shown);
        });
    });
}

// Picks the main task from the first id of the type 1 list, then draws one sign for each day. With
// no proxy, data or id the record stays null: the main block is hidden, but the signs are still
// drawn.
void SpringTaskPanel::UpdateMainTask() {
    const SprotoType::ActivityNewYearData* data = proxy ? proxy->GetSpringData().get() : nullptr;
    const auto& model = ActivityNewyearTaskModel::Instance();
    const std::vector<int32_t> firsts = data && data->type_task_ids() ? Ids(data->type_task_ids()->type_1()) : std::vector<int32_t>{};
    std::shared_ptr<ActivityNewYearTaskData> record = firsts.empty() ? nullptr : Record(data, firsts.front());
    // A claimed task gives way to the one with the next id, if that row is also of type 1 and has
    // a record. With 101 claimed, 102 is shown; if 102 has no record, 101 stays with its received
    // mark. Only one step is taken.
    if (record && record->state() == 2) {
        const ActivityNewyearTask* next = model.GetActivityNewyearTaskById(static_cast<int>(record->id()) + 1);
        if (next && next->type == 1)
            if (auto nextRecord = Record(data, next->id)) record = nextRecord;
    }
    const ActivityNewyearTask* row = record ? model.GetActivityNewyearTaskById(static_cast<int>(record->id())) : nullptr;
    // Is 0 while no main task is shown.
    mainId = row ? row->id : 0;
    if (Engine::GameObject* main = PanelParts::Get<Engine::GameObject>(this, "main")) main->SetActive(row != nullptr);
    if (row) {
        const int state = record->state();
        PanelParts::SetText(main_task_name.Get(), row->name);
        RewardCell(main_task_exchange_result.Get(), *row, this);
        SourceCells(main_task_exchange_source_temple.Get(), record.get());
        Shown(main_task_received.Get(), state == 2);
        // The claim button and the received mark exclude each other: state 2 hides the button, and
        // any other state shows it.
        Shown(main_task_exchange, state != 2);
        Shown(main_task_locked.Get(), state < 0);
        // The opening date is written whatever the state, but it sits inside the locked part and
        // so is seen only while the state is negative. A row without a timeOn leaves the text
        // alone.
        if (row->timeOn > 0) {
            const DateTime on = TimeManager::GetCurrentDateTime(row->timeOn);
            PanelParts::SetText(main_task_locked_text.Get(), fmt::format("{0}/{1}/{2}开放", on.Year(), on.Month(), on.Day()));
        }
        ClaimLook(main_task_exchange.Get(), main_task_exchange_text.Get(), state);
        const int id = row->id;
        const int dialogue = row->rewardDialogue;
        // The handler carries the state of this draw, so a click in any state but 1 does nothing.
        // Copies of id and dialogue are taken so that no row pointer is kept.
        UIInput::AddOnClickEvent(main_task_exchange.Get(), this, [this, id, dialogue, state] {
            if (state == 1) Claim(id, dialogue, true);
        }, true);
    }

    const std::vector<ActivityNewyearTask> days = model.GetActivityNewyearTasksByType(1);
    // With eight type 1 rows only six signs are drawn, and with four rows four. Taking the smaller
    // size keeps both index reads below in range.
    const int signs = static_cast<int>(std::min(days.size(), signStrings.size()));  // one label per day
    UIRows::FillGroupView<SpringTaskSignView>(sign_temple.Get(), signs, [&](int i, SpringTaskSignView* sign) {
        const ActivityNewyearTask& day = days[static_cast<std::size_t>(i)];
        auto dayRecord = Record(data, day.id);
        // A day without a record reads as 0, so its sign has the open colour and neither the
        // locked nor the selected mark.
        const int state = dayRecord ? dayRecord->state() : 0;
        const auto& [label, size] = signStrings[static_cast<std::size_t>(i)];
        if (Engine::Text* text = sign->text.Get()) {
            text->SetText(label);
            text->SetFontSize(size);
            text->SetColor(state == -1 ? kSignLocked : state == 2 ? kSignClaimed : kSignOpen);
        }
        Shown(sign->locked.Get(), state == -1);
        Shown(sign->selected.Get(), state == 2);
        const int dialogue = day.rewardDialogue;
        // Only a claimed day replays its dialogue; clicks on the other signs do nothing.
        UIInput::AddOnClickEvent(sign->button.Get(), this, [state, dialogue] {
            if (state == 2) StandingPicDialog::StartRecord(UILevel::Level2, dialogue, nullptr, nullptr, true);
        }, true);
    });
}

// Shows only the largest unit and rounds down: 90000 seconds left give 1天, 7300 give 2小时 and 1500
// give 25分钟. Once the time has been reached the text is empty, which the caller takes as a sign to
// collapse the time box.
std::string SpringTaskPanel::RemainingText(long long timeOff, long long now) {
    const long long left = timeOff - now;
    if (left >= 86400) return fmt::format("{0}天", left / 86400);
    if (left >= 3600) return fmt::format("{0}小时", left / 3600);
    if (left > 0) return fmt::format("{0}分钟", left % 3600 / 60);
    return std::string();
}

// Gathers the ids to list, pairs each with its row and record, sorts them and fills the rows.
// Without data the list is empty and the fill gets a count of zero.
void SpringTaskPanel::UpdateSubTask() {
    const SprotoType::ActivityNewYearData* data = proxy ? proxy->GetSpringData().get() : nullptr;
    const auto& model = ActivityNewyearTaskModel::Instance();
    std::vector<int32_t> ids;
    if (const auto* types = data ? data->type_task_ids().get() : nullptr) {
        for (int32_t id : Ids(types->type_2())) ids.push_back(id);
        for (int32_t id : Ids(types->type_3())) ids.push_back(id);
        // Types 4 and 5 contribute only the first id of their lists, while types 2 and 3 are
        // listed in full.
        if (auto t4 = Ids(types->type_4()); !t4.empty()) ids.push_back(t4.front());
        if (auto t5 = Ids(types->type_5()); !t5.empty()) ids.push_back(t5.front());
    }
    // Keeps a row together with its record through the sort. The record is shared, so it stays
    // alive while the rows are filled; the row is only pointed to and belongs to the table model.
    struct Entry {
        const ActivityNewyearTask* row;
        std::shared_ptr<ActivityNewYearTaskData> record;
    };
    std::vector<Entry> tasks;
    for (int32_t id : ids) {
        const ActivityNewyearTask* row = model.GetActivityNewyearTaskById(id);
        auto record = Record(data, id);
        if (row && record) tasks.push_back({row, record});  // an id without row or record is not listed
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const Entry& a, const Entry& b) {
        return Rank(a.record->state()) * 100LL + a.row->id < Rank(b.record->state()) * 100LL + b.row->id;
    });

    // Counts the stages whose state is above 0. When stage_state is 1 the count is replaced by the
    // largest sort of the stage table, so with the shipped table the progress reads 7 even if
    // fewer stage records say so.
    int beastsDone = 0;
    if (data && data->stage_data())
        for (const auto& s : *data->stage_data())
            if (s && s->state() > 0) ++beastsDone;
    if (data && data->stage_state() == 1) beastsDone = ActivityNewyearMonsterModel::Instance().GetMaxLevel();
    // Read once, so that all rows measure their remaining time from the same moment.
    const long long now = TimeManager::CurrentTime();

    UIRows::FillGroupView<SpringTaskView>(task_temple.Get(), static_cast<int>(tasks.size()), [&](int i, SpringTaskView* view) {
        const ActivityNewyearTask& row = *tasks[static_cast<std::size_t>(i)].row;
        const ActivityNewYearTaskData& record = *tasks[static_cast<std::size_t>(i)].record;
        const int state = record.state();
        // Only a row with a timer shows its remaining time; for others timeOff is not looked at.
        const std::string left = row.timer > 0 ? RemainingText(row.timeOff, now) : std::string();
        if (Engine::Text* t = view->time_text.Get()) {
            t->SetText(left);
            // An empty text shrinks the surrounding box to nothing instead of hiding it. The cast
            // also covers a text without a parent or with a parent of another kind.
            if (auto* box = dynamic_cast<Engine::RectTransform*>(t->transform()->parent()))
                box->SetSizeDelta(left.empty() ? Engine::Vector2{0, 0} : Engine::Vector2{120, 40});
        }
        PanelParts::SetText(view->title.Get(), row.name);
        // Both layouts are switched off first and the branch below turns on its own, so nothing of
        // an earlier draw can stay visible beside it.
        Shown(view->exchange.Get(), false);
        Shown(view->normal.Get(), false);
        const int id = row.id;
        const int dialogue = row.rewardDialogue;
        if (row.type == 2 || row.type == 3) {
            Shown(view->exchange.Get(), true);
            RewardCell(view->exchange_result.Get(), row, this);
            const int reward = row.reward;
            // The row's own button opens the same reward detail as the reward cell, so a click
            // beside the icon works as well.
            UIInput::AddOnClickEvent(view->button.Get(), this, [reward] {
                auto detail = std::make_shared<SpringTaskDetailPanelData>();
                detail->reward = reward;
                UIMgr::OpenPanel<SpringTaskDetailPanel>(UILevel::Level3, detail);
            }, true);
            SourceCells(view->exchange_source_temple.Get(), &record);
            Shown(view->exchange_button, state != 2);
            ClaimLook(view->exchange_button.Get(), view->exchange_button_text.Get(), state);
            UIInput::AddOnClickEvent(view->exchange_button.Get(), this, [this, id, dialogue, state] {
                if (state == 1) Claim(id, dialogue, true);
            }, true);
        } else {
            Shown(view->normal.Get(), true);
            RewardCell(view->normal_reward.Get(), row, this);
            PanelParts::SetText(view->normal_desc.Get(), row.requestContent);
            // For type 5 the progress is the number of beasts beaten. Otherwise it is the gathered
            // number of the first requirement, or 0 when there is none, and further requirements
            // are not counted.
            int progress = 0;
            if (row.type == 5) progress = beastsDone;
            else if (record.req_data() && !record.req_data()->empty() && record.req_data()->front())
                progress = static_cast<int>(record.req_data()->front()->got_num());
            std::string text;
            // The pattern comes from the table, so it can only be checked at run time. With
            // progress 3, "{0}/7" becomes "3/7", while "{0}/{1}" throws because only one argument
            // is passed.
            try {
                text = fmt::format(fmt::runtime(row.requestCount), progress);
            } catch (const fmt::format_error&) {
                text = row.requestCount;  // a format without a usable {0} shows as written
            }
            PanelParts::SetText(view->normal_process.Get(), text);
            Shown(view->normal_submit, state == 1);
            // Together with the line above and the received mark below, each state shows one of
            // three: submit at 1, disabled below 1, received at 2.
            Shown(view->normal_disable, state < 1);
            // Tasks of this layout pass no dialogue, so Claim goes straight to the reward box even
            // if the row names one.
            UIInput::AddOnClickEvent(view->normal_submit.Get(), this, [this, id, state] {
                if (state == 1) Claim(id, StandingPicDialog::kNoDialogue, false);
            }, true);
        }
        Shown(view->received.Get(), state == 2);
        Shown(view->locked.Get(), state == -2);
    });
}

std::vector<SpringTaskView*> SpringTaskPanel::Rows() const {
    return RowsBeside(task_temple.Get(), true);
}

std::vector<SpringTaskSignView*> SpringTaskPanel::Signs() const {
    return RowsBeside(sign_temple.Get(), true);
}

std::vector<CommonItemView*> SpringTaskPanel::MainSources() const {
    return RowsBeside(main_task_exchange_source_temple.Get(), true);
}

// Redraws everything, since a claim can change the main task, the signs and the list order at
// once.
void SpringTaskPanel::OnSpringDataUpdate(int, const EventArgs&) { UpdateInfo(); }

void SpringTaskPanel::OnActivitiesUpdate(int, const EventArgs&) {
    // Without a proxy the state can't be asked, and the panel closes as if the festival had ended.
    if (proxy && proxy->GetActivityState(ActivityProxy::kSpringFestival) >= 0) return;
    MessageTips::Show(kTaskEndedDoc);
    CloseSelf(false);
}

void SpringTaskPanel::OnBack() { CloseSelf(false); }

// The base class finishes its own closing before the event goes out, so listeners are told last.
// Sending it here and not in OnBack also covers the close after the festival ends.
void SpringTaskPanel::OnClose() {
    UIPanel::OnClose();
    QEventSystem::SendEvent(GameSystemEvents::OnSpringSubPanelClose);
}

// Releases only the references to parts; the proxy pointer and the panel data are left untouched.
void SpringTaskPanel::ClearUIComponents() {
    cover.Reset();
    main_task_exchange.Reset();
    main_task_name.Reset();
    main_task_locked_text.Reset();
    main_task_exchange_source_temple.Reset();
    main_task_exchange_result.Reset();
    main_task_exchange_text.Reset();
    main_task_received.Reset();
    main_task_locked.Reset();
    sign_temple.Reset();
    task_temple.Reset();
}

}  // namespace Norvane
