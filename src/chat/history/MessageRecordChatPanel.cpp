/*
 * Replays a stored chat as a scrolling list. OnShow takes the record, fits the list to the
 * introduction and loads the messages into _MsgList; the list view then calls BuildRow, which
 * picks a template by message kind and hands the message to the row's view. Row clicks come back
 * to OnItemClick, which reads the same _MsgList and may open the picture overlay that HideTexture
 * closes. InitUI has to run before OnShow, which works on the parts found there.
 */
#include "chat/history/MessageRecordChatPanel.h"

#include "chat/messages/DialogueModelChat.h"
#include "chat/tables/EmojiModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/DialogueModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <charconv>

namespace Norvane {

namespace {

// True when the whole text is one number that fits a long long: "100023" passes, while an empty
// text, "12a" or a number too large fails. A leading minus is accepted, a plus sign or a space is
// not.
bool IsDecimal(const std::string& text) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [last, ec] = std::from_chars(text.data(), end, v);
    return !text.empty() && ec == std::errc{} && last == end;
}

// Title messages and unknown kinds have no template here, and BuildRow then builds no row for
// them.
const char* RowTemplateOf(int type) {
    switch (type) {
    case ChatMsg::Character: return "Prefabs/UI/Message/CharacterItem";
    case ChatMsg::Player: return "Prefabs/UI/Message/PlayerItem";
    case ChatMsg::End: return "Prefabs/UI/Message/SystemInfoItem";
    default: return nullptr;
    }
}

}  // namespace

void MessageRecordChatPanel::InitUI(const UIDataPtr& data) {
    // Missing data or data of another type keeps the object mData already holds, so mData is never
    // null, though its MsgList may be.
    if (auto given = UIData::As<MessageRecordChatPanelData>(data)) mData = given;
    Engine::GameObject* go = gameObject();
    chatListView_ = PanelParts::Get<Engine::LoopListView>(go, "chatListView");
    chattitle_ = PanelParts::Get<Engine::Text>(go, "chattitle");
    msgIntroBg_ = PanelParts::Get<Engine::GameObject>(go, "msgIntroBg");
    msgIntro_ = PanelParts::Get<Engine::Text>(go, "msgIntroBg/msgIntro");
    showTexture_ = PanelParts::Get<Engine::GameObject>(go, "showTexture");
    popTexture_ = PanelParts::Get<Engine::RawImage>(go, "showTexture/popTexture");
    popTextureBgBtn_ = PanelParts::Get<Engine::Button>(go, "showTexture/popTextureBgBtn");
    backBtn_ = PanelParts::Get<Engine::Button>(go, "backBtn");
    viewport_ = PanelParts::Get<Engine::Button>(go, "viewport");
    // The list starts with no rows because the messages are loaded only in OnShow, which sets the
    // real count.
    if (Engine::LoopListView* list = chatListView_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return BuildRow(view, index); });
}

void MessageRecordChatPanel::RegisterUIEvent() {
    UIInput::AddOnClickUIEvent(backBtn_.Get(), this, [this] { CloseSelf(); });
    UIInput::AddOnClickUIEvent(popTextureBgBtn_.Get(), this, [this] { HideTexture(); });
    UIInput::AddOnClickUIEvent(viewport_.Get(), this, [] {});
}

void MessageRecordChatPanel::ClearUIComponents() {
    chatListView_ = nullptr;
    chattitle_ = nullptr;
    msgIntro_ = nullptr;
    msgIntroBg_ = nullptr;
    showTexture_ = nullptr;
    popTexture_ = nullptr;
    popTextureBgBtn_ = nullptr;
    backBtn_ = nullptr;
    viewport_ = nullptr;
}

void MessageRecordChatPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto given = UIData::As<MessageRecordChatPanelData>(data)) mData = given;
    // The code below dereferences the record freely, so a missing one has to end the method here.
    if (!mData->MsgList) {
        Engine::Log::Error("error ");
        return;
    }
    // The table row may be missing: the introduction then counts as "0", which hides its box, and
    // the title falls back to the name kept in the record.
    const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(mData->MsgList->DlgId);
    const std::string intro = row ? row->intro : std::string("0");
    // Place and height for a chat without introduction; the block below replaces both when there
    // is one.
    float y = -84.67f, height = 953.35f;
    const bool shown = intro != "0";
    if (Engine::GameObject* box = msgIntroBg_.Get()) box->SetActive(shown);
    if (shown) {
        Engine::Text* text = msgIntro_.Get();
        // The text must be set before its preferred height is read, since the height follows from
        // the text. A height of exactly 30 still counts as one line, 31 takes the smaller list.
        if (text) text->SetText(intro);
        const float h = text ? text->preferredHeight() : 0;
        if (h <= kOneLineIntro) y = -101, height = 920.7f;
        else y = -110.7f, height = 901.3f;
    }
    Engine::LoopListView* list = chatListView_.Get();
    if (auto* rect = list ? dynamic_cast<Engine::RectTransform*>(list->transform()) : nullptr) {
        rect->SetSizeDelta({kListWidth, height});
        // Only y follows the introduction; x keeps the value it has on screen.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
    if (Engine::Text* title = chattitle_.Get()) title->SetText(row ? row->name : mData->MsgList->DlgName);
    // The messages must be in place before the count is set, because the list view asks BuildRow
    // for rows out of _MsgList.
    _MsgList = DialogueModelChat::LoadRecord(*mData->MsgList, false, false);
    if (list) {
        list->SetListItemCount(static_cast<int>(_MsgList.size()));
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* MessageRecordChatPanel::BuildRow(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(_MsgList.size())) return nullptr;
    const ChatMsgPtr& msg = _MsgList[static_cast<std::size_t>(index)];
    const char* name = msg ? RowTemplateOf(msg->type) : nullptr;
    if (!name) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(name);
    if (!item) return nullptr;
    ItemDataView* rowView = item->gameObject()->GetComponent<ItemDataView>();
    // An item without a row view is still returned, only left unfilled.
    if (!rowView) return item;
    // An item can come back for another message, so its handlers are set up once and the flag
    // remembers that; SetItemData below runs on every build.
    if (!item->isInitHandlerCalled()) {
        item->SetRowView(rowView);
        rowView->InitItem();
        rowView->SetPanel(this);
        rowView->onItemClick = [this](int i, const std::any& clickData) { OnItemClick(i, clickData); };
        item->SetInitHandlerCalled(true);
    }
    // The any holds a ChatMsgPtr, so a row view has to cast to exactly that type to read it.
    rowView->SetItemData(msg, index, -1);
    return item;
}

void MessageRecordChatPanel::OnItemClick(int index, const std::any&) {
    Engine::Log::Info("OnItemClick {0}", index);
    if (index < 0 || index >= static_cast<int>(_MsgList.size())) return;
    const ChatMsgPtr& msg = _MsgList[static_cast<std::size_t>(index)];
    // Only a message whose sprite name is a plain number can be a picture; other rows end here
    // without an effect.
    if (!msg || !IsDecimal(msg->content.spriteName)) return;
    Engine::Log::Info("OnItemClick: {0}, content {1}", index, msg->content.text);
    const Emoji* emoji = EmojiModel::Instance().GetEmoji(msg->content.spriteName);
    // The id must be larger than kPictureIds; an equal one is still refused.
    if (!emoji || emoji->id <= EmojiModel::kPictureIds || emoji->name.empty()) return;
    if (Engine::GameObject* overlay = showTexture_.Get()) overlay->SetActive(true);
    if (Engine::Button* bg = popTextureBgBtn_.Get())
        if (auto* image = bg->gameObject()->GetComponent<Engine::Image>()) {
            Engine::Color c = image->color();
            // One step of 255 is the smallest alpha above zero in an 8-bit channel, so the
            // button's image cannot be seen yet is not fully transparent.
            c.a = 1.0f / 255;
            image->SetColor(c);
        }
    if (Engine::RawImage* picture = popTexture_.Get()) {
        picture->gameObject()->SetActive(true);
        auto texture = TexIconModel::Instance().GetTextureByName(emoji->resource, "DSPic");
        // The looked-up texture only tells whether the resource exists. The picture is set by its
        // path, or by an empty text when the lookup finds nothing.
        picture->SetTexture(texture ? std::string("Textures/Texture/DSPic/") + emoji->resource : std::string());
    }
}

// OnItemClick switches on both the overlay and the picture, so both are switched off here.
void MessageRecordChatPanel::HideTexture() {
    if (Engine::GameObject* overlay = showTexture_.Get()) overlay->SetActive(false);
    if (Engine::RawImage* picture = popTexture_.Get()) picture->gameObject()->SetActive(false);
}

Engine::LoopListView* MessageRecordChatPanel::chatListView() const { return chatListView_.Get(); }
Engine::Text* MessageRecordChatPanel::chattitle() const { return chattitle_.Get(); }
Engine::GameObject* MessageRecordChatPanel::msgIntroBg() const { return msgIntroBg_.Get(); }
Engine::Text* MessageRecordChatPanel::msgIntro() const { return msgIntro_.Get(); }
Engine::GameObject* MessageRecordChatPanel::showTexture() const { return showTexture_.Get(); }
Engine::RawImage* MessageRecordChatPanel::popTexture() const { return popTexture_.Get(); }
Engine::Button* MessageRecordChatPanel::popTextureBgBtn() const { return popTextureBgBtn_.Get(); }
Engine::Button* MessageRecordChatPanel::backBtn() const { return backBtn_.Get(); }

NORVANE_REGISTER_PANEL(MessageRecordChatPanel)

}  // namespace Norvane
