/*
 * Lists a character's chat records on two tabs, all of them or the starred ones, and opens one for
 * replay. OnShow fetches and sorts the records into mData and selects tab 0; OnTableClick stores
 * the tab, and Refresh puts the matching records into recordList, the list that both BuildRow and
 * OnItemClick index. A star update runs Refresh again for the current tab. A tapped row first
 * requests the chat's detail, and the replay panel opens once that has succeeded.
 */
#include "chat/history/MessageRecordPanel.h"

#include "chat/history/MessageRecordChatPanel.h"
#include "chat/history/MessageRecordItem.h"
#include "chat/service/DialogueProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

#include <fmt/format.h>

namespace Norvane {

namespace {

// Callers need no check of their own: without an AudioManager instance the sound is skipped.
void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

}  // namespace

void MessageRecordPanel::InitUI(const UIDataPtr& data) {
    if (auto given = UIData::As<MessageRecordPanelData>(data)) mData = given;
    Engine::GameObject* go = gameObject();
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(go, "topRoot");
    loopListView_ = PanelParts::Get<Engine::LoopListView>(go, "loopListView");
    tabs_[0] = PanelParts::Get<Engine::Button>(go, "tableGroup/tab0");
    tabs_[1] = PanelParts::Get<Engine::Button>(go, "tableGroup/tab1");
    dialogueProxy = ProxyManager::GetProxy<DialogueProxy>();
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
    if (CommonTopBarInfo* bar = topRoot_.Get()) bar->InitTopbar(this, [this] { CloseSelf(); }, {});
}

void MessageRecordPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get())
        UIInput::AddOnClickUIEvent(bar->backBtn(), this, [this] {
            PlaySound(2116);
            CloseSelf();
        });
    // The tab number is captured by value, so each handler keeps its own; a reference would point
    // to a loop variable that is gone by the time of a tap.
    for (int i = 0; i < kTabs; ++i)
        UIInput::AddOnClickUIEvent(tabs_[i].Get(), this, [this, i] { OnTableClick(i); });
    subscriptions_.Listen<&MessageRecordPanel::OnDialogueStarUpdate>(GameSystemEvents::OnDialogueStarUpdate, this);
}

void MessageRecordPanel::ClearUIComponents() {
    topRoot_ = nullptr;
    loopListView_ = nullptr;
    for (auto& t : tabs_) t = nullptr;
}

void MessageRecordPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto given = UIData::As<MessageRecordPanelData>(data)) mData = given;
    // InitUI may have found no proxy, so it is looked up once more; if it is still missing, the
    // list is simply empty.
    if (!dialogueProxy) dialogueProxy = ProxyManager::GetProxy<DialogueProxy>();
    mData->recordList = dialogueProxy ? dialogueProxy->GetAllChatRecords(mData->chrId) : std::vector<ChatRecordPtr>{};
    // Latest finish first: times 100, 300, 200 become 300, 200, 100. Records with equal times keep
    // the order the proxy gave them. The comparison dereferences both pointers, so the list must
    // hold no null record.
    std::stable_sort(mData->recordList.begin(), mData->recordList.end(),
                     [](const ChatRecordPtr& a, const ChatRecordPtr& b) { return a->finishtime > b->finishtime; });
    // Each showing starts on the first tab. Going through the click handler also marks the tab,
    // fills the list and plays the tab sound.
    OnTableClick(0);
}

void MessageRecordPanel::OnTableClick(int index) {
    PlaySound(2118);
    // Must be set before Refresh, which chooses the records by it.
    _CurTable = index;
    for (int i = 0; i < kTabs; ++i)
        if (Engine::Button* b = tabs_[i].Get())
            if (Engine::GameObject* on = PanelParts::Find<Engine::GameObject>(b->gameObject(), "on")) on->SetActive(i == index);
    Refresh();
}

void MessageRecordPanel::Refresh() {
    // Tab 0 reuses the list sorted in OnShow, while tab 1 asks the proxy each time, so its content
    // follows star changes; its order is the proxy's, as nothing sorts it here.
    if (_CurTable == 0) recordList = mData->recordList;
    else if (_CurTable == 1) recordList = dialogueProxy ? dialogueProxy->GetStarChatRecords(mData->chrId) : std::vector<ChatRecordPtr>{};
    else return;
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(static_cast<int>(recordList.size()));
        // A star change on tab 0 leaves the count as it was, so the shown rows need this refresh
        // to get their new star sprite.
        list->RefreshAllShownItem();
    }
}

void MessageRecordPanel::OnDialogueStarUpdate(int, const EventArgs&) { Refresh(); }

Engine::LoopListViewItem* MessageRecordPanel::BuildRow(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(recordList.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRowTemplate);
    if (!item) return nullptr;
    // Object names count from 1 while the index counts from 0, so index 0 gives
    // "MessageRecordItem1"; a reused item is renamed each time.
    item->gameObject()->SetName(fmt::format("MessageRecordItem{}", index + 1));
    auto* row = item->gameObject()->GetOrAddComponent<MessageRecordItem>();
    // Runs once per item, so a reused row does not collect a second star handler. The click
    // callback gets the index from the row and captures none itself.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(row);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any&) { OnItemClick(i); };
        item->SetInitHandlerCalled(true);
    }
    row->SetItemData(recordList[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void MessageRecordPanel::OnItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(recordList.size()) || !dialogueProxy) return;
    // The id is copied out before the request because recordList may be refilled before the reply
    // arrives. The callback captures only this number and not the panel, so it does not depend on
    // the panel still being open.
    const int dlgid = recordList[static_cast<std::size_t>(index)]->DlgId;
    dialogueProxy->RequestChatDetail(dlgid, [dlgid](bool ok) {
        if (!ok) return;
        DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>();
        if (!proxy) return;
        auto data = std::make_shared<MessageRecordChatPanelData>();
        // Asked for only after the detail request has succeeded, so the replay gets the record as
        // the proxy holds it at that moment.
        data->MsgList = proxy->GetChatRecord(dlgid);
        UIMgr::OpenPanel<MessageRecordChatPanel>(UILevel::Level2, data);
    });
}

Engine::LoopListView* MessageRecordPanel::loopListView() const { return loopListView_.Get(); }
// Gives null for an index outside the tabs.
Engine::Button* MessageRecordPanel::tab(int i) const { return i >= 0 && i < kTabs ? tabs_[i].Get() : nullptr; }
CommonTopBarInfo* MessageRecordPanel::topRoot() const { return topRoot_.Get(); }

NORVANE_REGISTER_PANEL(MessageRecordPanel)

}  // namespace Norvane
