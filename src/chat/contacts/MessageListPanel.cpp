/*
 * Lists the player's phone characters in order of a numeric key and opens the chat screen for a
 * tapped one. InitUI creates an empty list view with BuildRow as its row source; OnShow and each
 * list update then go through Reload, which rebuilds and sorts characterInfoList before telling
 * the view its size. That vector is the shared state: a row's index is a position in it, both when
 * a row is built and when it is tapped. Records and topics are fetched from the proxies whenever
 * they are needed.
 */
#include "chat/contacts/MessageListPanel.h"

#include "articles/service/ArticleCardProxy.h"
#include "chat/contacts/MessageItem.h"
#include "chat/conversation/MessageChatPanel.h"
#include "chat/service/DialogueProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

#include <fmt/format.h>

namespace Norvane {

namespace {

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

}  // namespace

void MessageListPanel::Bind() {
    Engine::GameObject* go = gameObject();
    bg_ = PanelParts::Get<Engine::Image>(go, "bg");
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(go, "topRoot");
    loopListView_ = PanelParts::Get<Engine::LoopListView>(go, "loopListView");
    msgSkinBtn_ = PanelParts::Get<Engine::Button>(go, "msgSkinBtn");
}

void MessageListPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<MessageListPanelData>(data);
    // Opening without matching data is allowed: an empty object takes its place, so mData is set
    // from here on.
    if (!mData) mData = std::make_shared<MessageListPanelData>();
    Bind();
    _ArticleCardProxy = ProxyManager::GetProxy<ArticleCardProxy>();
    // Starts with 0 rows, as characterInfoList is filled only by the Reload in OnShow.
    if (Engine::LoopListView* list = loopListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
    if (Engine::Image* bg = bg_.Get()) UIEffects::AddEffect("Effect_BG_BagPanel", bg->transform(), this);
    if (CommonTopBarInfo* bar = topRoot_.Get()) bar->InitTopbar(this, [this] { CloseSelf(); }, {});
}

void MessageListPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get()) UIInput::AddOnClickUIEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickUIEvent(msgSkinBtn_.Get(), this, [] { UIMgr::OpenPanel("MessageStylePanel", UILevel::Level3); });
    subscriptions_.Listen<&MessageListPanel::OnMessageListUpdate>(GameSystemEvents::OnMessageListUpdate, this);
}

void MessageListPanel::ClearUIComponents() {
    bg_ = nullptr;
    topRoot_ = nullptr;
    loopListView_ = nullptr;
    msgSkinBtn_ = nullptr;
}

void MessageListPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    Reload();
}

// The key and arguments are ignored: an update for one character can move it past others, so the
// whole list is rebuilt.
void MessageListPanel::OnMessageListUpdate(int, const EventArgs&) { Reload(); }

void MessageListPanel::Reload() {
    // Has to come before the view is touched, because BuildRow reads characterInfoList by index.
    LoadData();
    if (Engine::LoopListView* list = loopListView_.Get()) {
        list->SetListItemCount(static_cast<int>(characterInfoList.size()));
        // The count is often unchanged when only the order or a status has changed, so the visible
        // rows are refreshed explicitly.
        list->RefreshAllShownItem();
    }
}

std::vector<DialogueInfo> MessageListPanel::TopicsOf(const SprotoType::CharacterData& c) const {
    std::vector<DialogueInfo> topics;
    // Falls back to a lookup when InitUI has not run yet or found no proxy.
    const ArticleCardProxy* cards = _ArticleCardProxy ? _ArticleCardProxy : ProxyManager::GetProxy<ArticleCardProxy>();
    if (cards) topics = cards->GetTheTopicOfTheLastStory(c.last_readed_arrt_id());
    if (DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>()) {
        std::vector<DialogueInfo> open = dialogues->GetTopics(c.id());
        topics.insert(topics.end(), open.begin(), open.end());
    }
    return topics;
}

// A larger key sorts nearer the top. Id 2 with an unfinished record of lasttime 500 gets -2 +
// 10000 + 500 = 10498, id 6 with only a topic gets 94, and id 1 with neither gets -1. The topic
// bonus of 100 lifts a character over one without topics as long as its id is less than 100
// higher.
std::int64_t MessageListPanel::SortKey(int id, const std::vector<ChatRecordPtr>* records, std::size_t topics) {
    std::int64_t key = -static_cast<std::int64_t>(id);
    if (records)
        for (const ChatRecordPtr& r : *records)
            if (r && (r->over == 0 || r->NewReply)) {
                key += 10000 + r->lasttime;
                // Only the first matching record in list order counts; without the break, several
                // open chats would add up.
                break;
            }
    if (topics > 0) key += 100;
    return key;
}

void MessageListPanel::LoadData() {
    characterInfoList.clear();
    if (PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>())
        for (const auto& c : player->GetMsgChars())
            if (c) characterInfoList.push_back(c);
    SortMsgList();
}

void MessageListPanel::SortMsgList() {
    DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    // Keys are worked out once per character up front, since each one needs a record lookup and a
    // freshly built topic list, too much to repeat in every comparison.
    std::vector<std::pair<std::int64_t, std::shared_ptr<SprotoType::CharacterData>>> keyed;
    for (const auto& c : characterInfoList) {
        const std::vector<ChatRecordPtr>* records = dialogues ? dialogues->GetChatRecords(c->id()) : nullptr;
        keyed.emplace_back(SortKey(c->id(), records, TopicsOf(*c).size()), c);
    }
    // Equal keys are possible: id 1 with lasttime 0 and id 2 with lasttime 1 both get 9999. The
    // stable sort then keeps the order in which GetMsgChars gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    characterInfoList.clear();
    for (auto& [key, c] : keyed) characterInfoList.push_back(std::move(c));
}

Engine::LoopListViewItem* MessageListPanel::BuildRow(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(characterInfoList.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRowTemplate);
    if (!item) return nullptr;
    // Runs for reused items too, so the name follows the current position, counted from 1.
    item->gameObject()->SetName(fmt::format("MessageItem{}", index + 1));
    auto* row = item->gameObject()->GetOrAddComponent<MessageItem>();
    // The list hands out items again after use, so this set-up runs once per item; repeating it
    // would hook up the clicks again. SetPanel comes before SetItemData, which reads the panel's
    // layer on its first run. The click handler takes the index as an argument instead of
    // capturing it, because the item will serve other positions later.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(row);
        row->SetPanel(this);
        row->InitItem();
        row->onItemClick = [this](int i, const std::any&) { OnItemClick(i); };
        item->SetInitHandlerCalled(true);
    }
    // The record member stays empty: MessageItem works out its status from the records it fetches
    // from DialogueProxy.
    MessageItemData data;
    data.info = characterInfoList[static_cast<std::size_t>(index)];
    row->SetItemData(data, index, -1);
    return item;
}

void MessageListPanel::OnItemClick(int index) {
    // Tested before the sound, so a tap on a position that no longer exists is silent.
    if (index < 0 || index >= static_cast<int>(characterInfoList.size())) return;
    PlaySound(kOpenSound);
    const auto& c = characterInfoList[static_cast<std::size_t>(index)];
    DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    const std::vector<ChatRecordPtr>* records = dialogues ? dialogues->GetChatRecords(c->id()) : nullptr;
    auto data = std::make_shared<MessageChatPanelData>();
    if (records) {
        // Copies the list of pointers: the chat data shares the record objects, but records added
        // to the proxy's list later do not appear in it.
        data->_AllChatRecordList = *records;
        // Six records give 6 - 5 = 1, skipping the oldest entry; three give 0. The size is
        // compared first because the unsigned 3 - 5 would wrap to a huge number.
        const std::size_t from = records->size() > kShownRecords ? records->size() - kShownRecords : 0;
        data->_TheThreeTopicOfTheLast.assign(records->begin() + static_cast<std::ptrdiff_t>(from), records->end());
    }
    data->_TheTopicList = TopicsOf(*c);
    data->_CharacterInfo = c;
    UIMgr::OpenPanel<MessageChatPanel>(UILevel::Level2, data, {}, {}, false, true);
}

void MessageListPanel::OnBackBtnClick() {
    PlaySound(kLeaveSound);
    CloseSelf();
}

// Searches only the rows the view currently shows, so a character scrolled out of sight gives
// nullptr even though it is in characterInfoList. Rows that have not received a character yet are
// passed over.
Engine::RectTransform* MessageListPanel::GetListItemById(int id) {
    Engine::LoopListView* list = loopListView_.Get();
    if (!list) return nullptr;
    for (int i = 0; i < list->shownItemCount(); ++i)
        if (Engine::LoopListViewItem* item = list->GetShownItemAt(i))
            if (auto* row = item->gameObject()->GetComponent<MessageItem>(); row && row->ChrInfo() && row->ChrInfo()->id() == id)
                return dynamic_cast<Engine::RectTransform*>(row->transform());
    return nullptr;
}

Engine::LoopListView* MessageListPanel::loopListView() const { return loopListView_.Get(); }
Engine::Button* MessageListPanel::msgSkinBtn() const { return msgSkinBtn_.Get(); }
CommonTopBarInfo* MessageListPanel::topRoot() const { return topRoot_.Get(); }

NORVANE_REGISTER_PANEL(MessageListPanel)

}  // namespace Norvane
