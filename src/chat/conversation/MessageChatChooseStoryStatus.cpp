/*
 * Sorts the offered topics into tabs and lists those of the open tab. _DialogueInfos holds the
 * whole offer; RefreshData filters and orders it into _ShowInfos, which BuildRow and OnItemClick
 * then index. Any change to _ShowInfos must therefore be followed by a new item count for the
 * list. _CurTable counts from 1 while tab indexes count from 0. The chosen topic is kept by
 * dialogue id, because its row number changes with the tab.
 */
#include "chat/conversation/MessageChatChooseStoryStatus.h"

#include "chat/conversation/ChatStoryItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "tables/DialogueModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace Norvane {

void MessageChatChooseStoryStatus::Bind() {
    if (loopListView_) return;
    Engine::GameObject* go = gameObject();
    emptyTips_ = PanelParts::Get<Engine::GameObject>(go, "emptyTips");
    loopListView_ = PanelParts::Get<Engine::LoopListView>(go, "loopListView");
    static constexpr const char* kTabPaths[kTabs] = {"buttomTable/tab1", "buttomTable/tab2", "buttomTable/tab3"};
    for (int i = 0; i < kTabs; ++i) tabs_[i] = PanelParts::Get<Engine::Button>(go, kTabPaths[i]);
    if (Engine::LoopListView* list = loopListView_.Get()) {
        // Done once per bound list. It starts with no rows; RefreshData sets the real count later,
        // and BuildRow reads _ShowInfos at the time of each call.
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
        listReady_ = true;
    }
}

bool MessageChatChooseStoryStatus::InTab(const DialogueInfo& info, int tab) {
    if (tab < 1 || tab > kTabs) return false;
    const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(info.dialogId);
    // A topic whose dialogue is not in the table belongs to no tab and so is not listed.
    if (!row) return false;
    // sort maps tab to type: tab 2 gives sort[1] = 3, which also takes in type 6, and tab 3 gives
    // sort[2] = 2.
    const int wanted = sort[static_cast<std::size_t>(tab - 1)];
    return row->type == wanted || (wanted == 3 && row->type == 6);
}

void MessageChatChooseStoryStatus::Init(MessageChatPanel* parent) {
    _Parent = parent;
    Bind();
    // Forgets the chosen topic too, which ClearStatus does not do.
    _SelectedDialogueInfo.reset();
    _DialogueInfos.clear();
    _ShowInfos.clear();
    // The rows must go together with _ShowInfos, or the list would keep a count the emptied vector
    // can't serve.
    if (Engine::LoopListView* list = loopListView_.Get()) list->SetListItemCount(0);
    Highlight(1);
    for (int i = 0; i < kTabs; ++i)
        UIInput::AddOnClickEvent(tabs_[i].Get(), this, [this, i] {
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound);
            OnTableClick(i);
        }, true);
}

void MessageChatChooseStoryStatus::Highlight(int table) {
    highlighted_ = table;
    // Tabs are stored from 0 and table counts from 1, hence the i + 1.
    for (int i = 0; i < kTabs; ++i)
        if (Engine::Button* b = tabs_[i].Get())
            if (Engine::GameObject* on = PanelParts::Find<Engine::GameObject>(b->gameObject(), "on")) on->SetActive(i + 1 == table);
}

void MessageChatChooseStoryStatus::SetTable(bool active, const std::any& data1, const std::any&) {
    gameObject()->SetActive(active);
    if (!active) return;
    const auto* list = std::any_cast<std::vector<DialogueInfo>>(&data1);
    if (!list) {
        Engine::Log::Error("error ");
        return;
    }
    _DialogueInfos = *list;
    // If the offer holds only type 2 topics, tabs 1 and 2 find none and tab 3 opens. If no tab
    // finds any, _CurTable stays as it was.
    for (int t = 1; t <= kTabs; ++t) {
        if (std::any_of(_DialogueInfos.begin(), _DialogueInfos.end(), [t](const DialogueInfo& d) { return InTab(d, t); })) {
            _CurTable = t;
            break;
        }
    }
    OnTableClick(_CurTable - 1);
    Highlight(_CurTable);
}

void MessageChatChooseStoryStatus::OnTableClick(int index) {
    // Drops the old tab's row number; RefreshData sets it again if the chosen topic is listed in
    // the new tab.
    _CurIdx = -1;
    _CurTable = index + 1;
    RefreshData();
    Highlight(_CurTable);
    Engine::Log::Info("OnTableClick : {}", index);
    // Opening a tab counts as seeing all its topics, so the badges of every listed id are
    // reported, not just that of a tapped row.
    std::vector<int> ids;
    for (const DialogueInfo& d : _ShowInfos) ids.push_back(d.dialogId);
    ServerRedPoints::DelayClickRedPoint(RedPointModuleType::Dialogue, std::move(ids));
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("MessageChatPanel")});
}

void MessageChatChooseStoryStatus::RefreshData() {
    Bind();
    // A tab number outside 1 to 3 falls back to the first, so OnTableClick accepts any index.
    if (_CurTable < 1 || _CurTable > kTabs) _CurTable = 1;
    _ShowInfos.clear();
    for (const DialogueInfo& d : _DialogueInfos)
        if (InTab(d, _CurTable)) _ShowInfos.push_back(d);
    auto priority = [](const DialogueInfo& d) {
        const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(d.dialogId);
        return row ? row->priority : 0;
    };
    // The stable sort keeps topics of equal priority in the order of the offer: priorities 1, 5, 5
    // become 5, 5, 1 with the two fives unswapped.
    std::stable_sort(_ShowInfos.begin(), _ShowInfos.end(),
                     [&](const DialogueInfo& a, const DialogueInfo& b) { return priority(a) > priority(b); });
    if (Engine::GameObject* empty = emptyTips_.Get()) empty->SetActive(_ShowInfos.empty());
    // The choice is looked up by id since filtering and sorting move rows. It becomes -1 in a tab
    // that doesn't list it.
    if (_SelectedDialogueInfo) {
        _CurIdx = -1;
        for (std::size_t i = 0; i < _ShowInfos.size(); ++i)
            if (_ShowInfos[i].dialogId == _SelectedDialogueInfo->dialogId) _CurIdx = static_cast<int>(i);
    }
    if (Engine::LoopListView* list = loopListView_.Get()) {
        // The count covers added or removed rows; the refresh redraws those that stay, whose topic
        // or mark may have changed.
        list->SetListItemCount(static_cast<int>(_ShowInfos.size()));
        list->RefreshAllShownItem();
    }
}

void MessageChatChooseStoryStatus::OnItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(_ShowInfos.size())) return;
    // Set before the refresh because BuildRow passes _CurIdx to each row to decide its chosen
    // look.
    _CurIdx = index;
    if (Engine::LoopListView* list = loopListView_.Get()) list->RefreshAllShownItem();
    // A copy, so it stays valid even if the callback leads to _ShowInfos being rebuilt.
    const DialogueInfo chosen = _ShowInfos[static_cast<std::size_t>(index)];
    if (itemCallback) itemCallback(chosen);
    _SelectedDialogueInfo = chosen;
}

void MessageChatChooseStoryStatus::ClearStatus() {
    // Leaves _SelectedDialogueInfo alone, so the next RefreshData can mark the same topic again.
    _CurIdx = -1;
    _CurTable = 1;
}

void MessageChatChooseStoryStatus::OnDisable() { ClearStatus(); }

Engine::LoopListViewItem* MessageChatChooseStoryStatus::BuildRow(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(_ShowInfos.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem("Prefabs/UI/Message/ChatStoryItem");
    if (!item) return nullptr;
    item->gameObject()->SetName(fmt::format("ChatStoryItem{}", index + 1));
    auto* row = item->gameObject()->GetOrAddComponent<ChatStoryItem>();
    // List items are reused, so the one-time set-up is guarded by the item's flag. The click
    // handler takes the row index as an argument rather than capturing one, as a reused row stands
    // for different topics over time.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(row);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any&) { OnItemClick(i); };
        item->SetInitHandlerCalled(true);
    }
    row->SetItemData(_ShowInfos[static_cast<std::size_t>(index)], index, _CurIdx);
    return item;
}

void MessageChatChooseStoryStatus::Clear() {
    emptyTips_ = nullptr;
    loopListView_ = nullptr;
    for (auto& t : tabs_) t = nullptr;
}

Engine::LoopListView* MessageChatChooseStoryStatus::loopListView() const { return loopListView_.Get(); }
Engine::GameObject* MessageChatChooseStoryStatus::emptyTips() const { return emptyTips_.Get(); }
Engine::Button* MessageChatChooseStoryStatus::tab(int i) const { return i >= 0 && i < kTabs ? tabs_[i].Get() : nullptr; }

}  // namespace Norvane
