/*
 * Shows one character as a contact row that a list can reuse for other characters. Bind looks up
 * the widgets, InitItem hooks up the badge's tap, and SetItemData refills the row: head, name,
 * status and, through ShowDandelion, the badge. The status comes from records and topics fetched
 * from the proxies during that call, so a row shows the state as of its last SetItemData. The
 * badge code relies on the info and sortingLayer that SetItemData stores before calling it.
 */
#include "chat/contacts/MessageItem.h"

#include "articles/service/ArticleCardProxy.h"
#include "chat/conversation/ChatSprites.h"
#include "chat/service/DialogueProxy.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "figures/CharacterExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "tables/CharacterModel.h"
#include "tables/DandelionModel.h"
#include "tables/DocModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

void MessageItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MessageItem>(kTypeName);
}

// Gathers three flags over the whole list before deciding, so the order of the records does not
// matter and a null list counts as an empty one. One unfinished record that is not waiting, with 1
// topic, passes the first three tests and ends as NewTopic; with 0 topics it ends as Nothing.
MessageItem::Status MessageItem::StatusOf(const std::vector<ChatRecordPtr>* records, std::size_t topics) {
    bool n = false, w = false, o = false;
    if (records)
        for (const ChatRecordPtr& r : *records) {
            if (!r) continue;
            n = n || r->NewReply;
            w = w || r->WaitReply;
            o = o || r->over == 0;
        }
    if (n) return Status::NewMsg;
    // Topics win here only while no chat is open. The next test lets an open, waiting chat win
    // over topics, so swapping the two leaves the result alone, but dropping !o would hide
    // WaitReply behind any topic.
    if (!o && topics > 0) return Status::NewTopic;
    if (o && w) return Status::WaitReply;
    if (topics > 0) return Status::NewTopic;
    return Status::Nothing;
}

void MessageItem::Bind() {
    // name_ stands for the whole set of widgets: once it is found, later calls return at once.
    // Clear empties it, which makes the next Bind look everything up again.
    if (name_) return;
    Engine::GameObject* go = gameObject();
    itemBtn = go->GetOrAddComponent<Engine::Button>();
    icon_ = PanelParts::Get<Engine::Image>(go, "iconbg/icon");
    iconbg_ = PanelParts::Get<Engine::Image>(go, "iconbg");
    name_ = PanelParts::Get<Engine::Text>(go, "name");
    msgtips_ = PanelParts::Get<Engine::Text>(go, "msgtips");
    newmsg_ = PanelParts::Get<Engine::GameObject>(go, "newmsg");
    redpoint_ = PanelParts::Get<Engine::GameObject>(go, "redpoint");
    normal_ = PanelParts::Get<Engine::GameObject>(go, "normal");
    dandelionBtn_ = PanelParts::Get<Engine::Button>(go, "dandelionBtn");
    dandelionbg_ = PanelParts::Get<Engine::Image>(go, "dandelionBtn/dandelionbg");
    dandelionicon_ = PanelParts::Get<Engine::Image>(go, "dandelionBtn/dandelionicon");
}

void MessageItem::InitItem() {
    // Runs first so that itemBtn is set before the base's InitItem and dandelionBtn_ before its
    // click is hooked up.
    Bind();
    ItemDataView::InitItem();
    UIInput::AddOnClickUIEvent(dandelionBtn_.Get(), this, [this] { OnDandelionClick(); });
}

void MessageItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    const auto* given = std::any_cast<MessageItemData>(&data);
    // Data of another type or without info leaves the row showing its previous character; only the
    // base has taken the new data and index by then.
    if (!given || !given->info) return;
    // -1 marks a row whose effects have not been prepared. The layer is read from the panel once
    // and then kept, so the panel has to be set before the first SetItemData; without one the row
    // settles on layer 0.
    if (sortingLayer == -1) {
        UIPanel* panel = _uiPanel.Get();
        sortingLayer = panel ? panel->LayerSortIndex() : 0;
        UIEffects::InitPanelEffect(transform(), sortingLayer);
    }
    info = given->info;
    record = given->record;
    chr = CharacterModel::Instance().GetCharacterById(info->id());
    if (Engine::Image* head = icon_.Get()) {
        auto sprite = chr ? CharacterExtension::GetCharIcon(*chr) : nullptr;
        if (sprite) head->SetSprite(sprite->name, sprite->size);
    }
    if (Engine::Text* n = name_.Get())
        n->SetText(info->cp_state() == 1 ? info->cp_nickname() : (chr ? chr->name : std::string()));

    DialogueProxy* dialogues = ProxyManager::GetProxy<DialogueProxy>();
    const std::vector<ChatRecordPtr>* records = dialogues ? dialogues->GetChatRecords(info->id()) : nullptr;
    // Counts the same two sources that MessageListPanel::TopicsOf joins, so the status line and
    // the sort order agree on whether a character has topics. Two story topics and one open
    // dialogue give 3.
    std::size_t topics = 0;
    if (const ArticleCardProxy* cards = ProxyManager::GetProxy<ArticleCardProxy>())
        topics += cards->GetTheTopicOfTheLastStory(info->last_readed_arrt_id()).size();
    if (dialogues) topics += dialogues->GetTopics(info->id()).size();
    status_ = StatusOf(records, topics);
    const char* tips = "";
    const char* frame = "Message_img_Rolelist_avatarbg";
    // The plain mark and frame are the defaults that Nothing keeps. NewMsg and WaitReply share
    // frame and mark and differ only in their text.
    Engine::GameObject* mark = normal_.Get();
    switch (status_) {
    case Status::NewMsg:
        tips = kNewMsg, frame = "Message_img_Rolelist_informationavatarbg", mark = newmsg_.Get();
        break;
    case Status::WaitReply:
        tips = kWaitReply, frame = "Message_img_Rolelist_informationavatarbg", mark = newmsg_.Get();
        break;
    case Status::NewTopic:
        tips = kNewTopic, frame = "Message_img_Rolelist_topicavatarbg", mark = redpoint_.Get();
        break;
    case Status::Nothing: break;
    }
    if (Engine::Text* t = msgtips_.Get()) t->SetText(tips);
    ChatSprites::Set(iconbg_.Get(), frame);
    // All three marks are set on each call, because a reused row may still have the mark of its
    // previous character switched on.
    for (Engine::GameObject* m : {newmsg_.Get(), redpoint_.Get(), normal_.Get()})
        if (m) m->SetActive(m == mark);
    ShowDandelion();
}

void MessageItem::ShowDandelion() {
    Engine::Button* badge = dandelionBtn_.Get();
    if (!badge) return;
    std::shared_ptr<SprotoType::DandelionData> check;
    // The loop does not stop at a match, so with several entries for one character the last one
    // counts.
    if (CommonProxy* common = ProxyManager::GetProxy<CommonProxy>())
        for (const auto& d : common->_DandelionData)
            if (d && d->chr() == info->id()) check = d;
    // A zero dandelion_c hides the badge just as a missing entry does. It is switched off
    // explicitly since the row may have shown it for another character.
    if (!check || check->dandelion_c() == 0) {
        badge->gameObject()->SetActive(false);
        return;
    }
    badge->gameObject()->SetActive(true);
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Partnership is read from the player's own entry for this id, not from the info given to the
    // row; a missing entry counts as no partner.
    const auto mine = player ? player->GetCharacterInfoById(info->id()) : nullptr;
    const bool partner = mine && mine->cp_state() == 1;
    if (Engine::Image* icon = dandelionicon_.Get()) {
        AtlasManager* atlas = AtlasManager::Instance();
        const int id = DandelionModel::Instance().GetDandelionIcon(check->dandelion_a(), partner ? 1 : -1);
        if (auto sprite = atlas && id != -1 ? atlas->GetIconById(id) : nullptr) icon->SetSprite(sprite->name, sprite->size);
        // Both effects are set each time, with opposite values, so a row passing from a partner to
        // another character does not show the two together.
        UIEffects::SetEffectActive("Effect_Message_red", icon->transform(), sortingLayer, partner);
        UIEffects::SetEffectActive("Effect_Message_white", icon->transform(), sortingLayer, !partner);
    }
    ChatSprites::Set(dandelionbg_.Get(), partner ? "RP_img_dandelion_Loversbg" : "RP_img_dandelion_bg");
}

// Reads chr at the time of the tap, so the handler hooked up once in InitItem names the character
// the row shows now.
void MessageItem::OnDandelionClick() {
    MessageTips::Show(DocModel::Instance().GetDocFormatById(kDandelionDoc, chr ? chr->name : std::string()));
}

// Drops only the widget references; the character, the status and sortingLayer stay.
void MessageItem::Clear() {
    icon_ = nullptr;
    iconbg_ = nullptr;
    name_ = nullptr;
    msgtips_ = nullptr;
    newmsg_ = nullptr;
    redpoint_ = nullptr;
    normal_ = nullptr;
    dandelionBtn_ = nullptr;
    dandelionbg_ = nullptr;
    dandelionicon_ = nullptr;
}

Engine::Image* MessageItem::icon() const { return icon_.Get(); }
Engine::Image* MessageItem::iconbg() const { return iconbg_.Get(); }
Engine::Text* MessageItem::name() const { return name_.Get(); }
Engine::Text* MessageItem::msgtips() const { return msgtips_.Get(); }
Engine::GameObject* MessageItem::newmsg() const { return newmsg_.Get(); }
Engine::GameObject* MessageItem::redpoint() const { return redpoint_.Get(); }
Engine::GameObject* MessageItem::normal() const { return normal_.Get(); }
Engine::Button* MessageItem::dandelionBtn() const { return dandelionBtn_.Get(); }
Engine::Image* MessageItem::dandelionbg() const { return dandelionbg_.Get(); }
Engine::Image* MessageItem::dandelionicon() const { return dandelionicon_.Get(); }

}  // namespace Norvane
