/*
 * Keeps the backlog's lines and feeds them to a recycling list on demand. InitChatMsgLog gives the
 * list a callback to OnGetItemByIndex, AddLog grows the item count, and the list asks for a row
 * when it needs one. Bind must have found the list before InitChatMsgLog, or the callback is not
 * set up.
 */
#include "story/simple/ChatMsgRecord.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "story/simple/ChatMsgItem.h"

namespace Norvane {

void ChatMsgRecord::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("mLoopListView", listPath_);
    v.Field("itemPrefab", itemPrefab_);
}

void ChatMsgRecord::Awake() { Bind(); }

void ChatMsgRecord::Bind() {
    // A list found once is kept, so calling this by hand before Awake does no harm.
    if (mLoopListView) return;
    Engine::Transform* holder = listPath_.empty() ? transform() : transform()->Find(listPath_);
    if (holder) mLoopListView = holder->gameObject()->GetComponent<Engine::LoopListView>();
}

void ChatMsgRecord::InitChatMsgLog() {
    listChatMsg.clear();
    totalCount = 0;
    if (Engine::LoopListView* list = mLoopListView.Get()) {
        // The list holds the callback for as long as it likes, so it goes through a Ref and
        // returns no row once the record is gone.
        Engine::Ref<ChatMsgRecord> self(this);
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            ChatMsgRecord* record = self.Get();
            return record ? record->OnGetItemByIndex(view, index) : nullptr;
        });
    }
}

void ChatMsgRecord::AddLog(std::string talker, std::string dialogueContent, int actorType) {
    listChatMsg.push_back({std::move(talker), actorType, std::move(dialogueContent)});
    // totalCount is updated before the list hears of it, because OnGetItemByIndex checks indexes
    // against totalCount.
    totalCount = static_cast<int>(listChatMsg.size());
    if (Engine::LoopListView* list = mLoopListView.Get()) list->SetListItemCount(totalCount);
}

void ChatMsgRecord::RefreshAllShownitem() {
    Engine::LoopListView* list = mLoopListView.Get();
    if (!list) return;
    list->RefreshAllShownItem();
    // An empty backlog would ask for index -1, so it does not move.
    if (totalCount > 0) list->MovePanelToItemIndex(totalCount - 1, 0);
}

Engine::LoopListViewItem* ChatMsgRecord::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    if (!listView || index < 0 || index >= totalCount) return nullptr;
    Engine::LoopListViewItem* item = listView->NewListViewItem(itemPrefab_);
    if (!item) return nullptr;
    ChatMsgItem* row = item->gameObject()->GetOrAddComponent<ChatMsgItem>();
    // Items are reused, so Init runs once for each item, while SetItemData below runs each time
    // the item gets an index.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->Init();
    }
    row->SetItemData(listChatMsg[static_cast<std::size_t>(index)], index);
    return item;
}

}  // namespace Norvane
