/*
 * Runs the feedback board: it requests the topics when shown, keeps the reply and builds list rows
 * from it on demand. The list calls OnGetItemByIndex for each row it needs, and that row gets a
 * pointer into the kept reply. A click comes back as an index, which selects the topic and leads
 * to UpdateDetail. Messages of a conversation have a row builder of their own, which picks the row
 * type by the message's kind.
 */
#include "account/FeedbackPanel.h"

#include "account/FeedBackClientItem.h"
#include "account/FeedBackSystemInfoItem.h"
#include "account/FeedBackSystemItem.h"
#include "account/FeedbackItem.h"
#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "net/http/HttpManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(FeedbackPanel)

namespace {

constexpr Engine::Vector2 kTopicRow{600, 120};
constexpr Engine::Vector2 kMessageRow{600, 125};

// The row of a message type in `list` (its template made plain when the list has none).
Engine::LoopListViewItem* MessageRow(Engine::LoopListView* list, int type) {
    // Shared by the three templates below; it works through the base class, so each row type runs
    // its own InitItem.
    auto init = [](ItemDataView& row) { row.InitItem(); };
    switch (type) {
        case 0:
            PanelParts::RowTemplate<FeedBackClientItem>(list, FeedBackClientItem::NAME, kMessageRow, init);
            return list->NewListViewItem(FeedBackClientItem::NAME);
        case 1:
            PanelParts::RowTemplate<FeedBackSystemItem>(list, FeedBackSystemItem::NAME, kMessageRow, init);
            return list->NewListViewItem(FeedBackSystemItem::NAME);
        case 2:
            PanelParts::RowTemplate<FeedBackSystemInfoItem>(list, FeedBackSystemInfoItem::NAME, kMessageRow, init);
            return list->NewListViewItem(FeedBackSystemInfoItem::NAME);
        // An unknown message type gets no row, and the caller returns null to the list.
        default: return nullptr;
    }
}

}  // namespace

void FeedbackPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FeedbackPanelData>(data);
    listView_ = PanelParts::Get<Engine::GameObject>(this, "listView");
    list_ = PanelParts::List(this, "listScrollView", {600, 1000});
    emptyTip_ = PanelParts::Get<Engine::GameObject>(this, "emptyTip", PanelParts::kHidden);
    createBtn_ = PanelParts::Get<Engine::Button>(this, "createBtn");
    panelBackBtn_ = PanelParts::Get<Engine::Button>(this, "panelBackBtn");
    // The template must exist before rows are requested, since OnGetItemByIndex creates them by
    // this name.
    PanelParts::RowTemplate<FeedbackItem>(list_.Get(), FeedbackItem::NAME, kTopicRow, [](FeedbackItem& row) { row.InitItem(); });
    // Starts with no rows; the count is set when the topics arrive.
    if (Engine::LoopListView* list = list_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
}

void FeedbackPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(createBtn_.Get(), this, [this] { OnCreateBtnClick(); });
    UIInput::AddOnClickEvent(panelBackBtn_.Get(), this, [this] { OnPanelBackClick(); });
}

// Releases the parts only; the topics already received stay in _topicsData.
void FeedbackPanel::ClearUIComponents() {
    listView_.Reset();
    emptyTip_.Reset();
    list_.Reset();
    createBtn_.Reset();
    panelBackBtn_.Reset();
}

void FeedbackPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // The reply can arrive after the panel is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<FeedbackPanel> self(this);
    HttpManager::Instance().ReqFeedbackTopics([self](const HttpProtoco::feedback_topics_rsp& reply) {
        if (FeedbackPanel* board = self.Get()) board->OnTopicsReceived(reply);
    });
}

void FeedbackPanel::OnTopicsReceived(const HttpProtoco::feedback_topics_rsp& reply) {
    // The reply is copied because the callback only lends it, while rows are built from it later,
    // as the list scrolls.
    _topicsData = reply;
    const int count = static_cast<int>(reply.data.size());
    // The tip shows for an empty reply and hides again once there is at least one topic.
    PanelParts::SetShown(emptyTip_.Get(), count < 1);
    if (Engine::LoopListView* list = list_.Get()) {
        list->SetListItemCount(count, true);
        // Rows already on show were filled from the previous reply, so they are filled again even
        // when the count is unchanged.
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* FeedbackPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    // Null tells the list there is no row, both before the first reply and for an index outside
    // it: with 3 topics, 0 to 2 are valid.
    if (!list || !_topicsData || index < 0 || index >= static_cast<int>(_topicsData->data.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(FeedbackItem::NAME);
    auto* row = item ? item->GetComponent<FeedbackItem>() : nullptr;
    if (!row) return item;
    // List items are reused, so the parts and click handler are set up once per item, while the
    // data below is set on every call.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any& clickData) { OnFeedbackItemClick(i, clickData); };
    }
    // The const pointer type matters: FeedbackItem reads the entry back as exactly this type.
    const HttpProtoco::feedback_topics_data* topic = &_topicsData->data[static_cast<std::size_t>(index)];
    row->SetItemData(topic, index, -1);
    return item;
}

Engine::LoopListViewItem* FeedbackPanel::OnGetItemDetailByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(_msgList.size())) return nullptr;
    const auto& entry = _msgList[static_cast<std::size_t>(index)];
    if (!entry) return nullptr;
    Engine::LoopListViewItem* item = MessageRow(list, entry->fd_type);
    // Asking for the base class finds the row whichever of the three message types was created.
    auto* row = item ? item->GetComponent<ItemDataView>() : nullptr;
    if (!row) return item;
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    row->SetItemData(entry.get(), index, -1);
    return item;
}

// Goes by the index alone and checks it against the current topics, so a click from a row of an
// older, longer list does nothing.
void FeedbackPanel::OnFeedbackItemClick(int index, const std::any& /*data*/) {
    if (!_topicsData || index < 0 || index >= static_cast<int>(_topicsData->data.size())) return;
    // Keeps a copy, so the chosen topic survives a new reply replacing _topicsData.
    _topicItem = _topicsData->data[static_cast<std::size_t>(index)];
    // The panel's own back button is hidden while a topic is open; OnBackBtnClick shows it again.
    PanelParts::SetShown(panelBackBtn_.Get(), false);
    UpdateDetail(_topicItem->fb_id);
}

// Returns from a topic to the topic list without a new request; OnPanelBackClick is what closes
// the whole panel.
void FeedbackPanel::OnBackBtnClick() {
    _topicItem.reset();
    PanelParts::SetShown(listView_.Get(), true);
    PanelParts::SetShown(panelBackBtn_.Get(), true);
}

void FeedbackPanel::OnPanelBackClick() { CloseSelf(false); }

Engine::GameObject* FeedbackPanel::listView() const { return listView_.Get(); }
Engine::LoopListView* FeedbackPanel::listScrollView() const { return list_.Get(); }
Engine::GameObject* FeedbackPanel::emptyTip() const { return emptyTip_.Get(); }
Engine::Button* FeedbackPanel::panelBackBtn() const { return panelBackBtn_.Get(); }

}  // namespace Norvane
