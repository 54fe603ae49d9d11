/*
 * Fills a chat row from one message and sizes the part that shows it. Awake binds the template's
 * parts; after that SetItemData stores the message, sets the text and runs FillHead, FillSkin and
 * UpdateContentLayout of the derived class in that order. The derived layout picks the part
 * through SetTable, which also sets activeTrans_, and SetItemData then scales that part for the
 * pop-in. The message is shared state: its audio flags steer LayoutTranscript, and Reveal writes
 * its progress back into it.
 */
#include "chat/bubbles/ChatBubbleItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

using Engine::RectTransform;

namespace {

// Null is accepted, so callers can pass on the result of RectOf or of an unbound Ref without a
// check of their own.
void SetRealSize(RectTransform* rect, float width, float height) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

// Gives null for a null component and also for an object whose transform is not a RectTransform.
RectTransform* RectOf(Engine::Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }

void SetShown(Engine::Component* c, bool shown) {
    if (c && c->gameObject()) c->gameObject()->SetActive(shown);
}

}  // namespace

void ChatBubbleItem::Awake() {
    // Bind comes first because the click events below are attached to the buttons it finds. The
    // lambdas call virtual methods, so the derived row's handler runs.
    Bind();
    UIInput::AddOnClickEvent(voiceBtn_.Get(), this, [this] { OnVoiceBtnClick(); });
    UIInput::AddOnClickEvent(translateBtn_.Get(), this, [this] { OnTranslateBtnClick(); });
}

void ChatBubbleItem::Bind() {
    Engine::GameObject* go = gameObject();
    rect_ = go->GetOrAddComponent<RectTransform>();
    icon_ = PanelParts::Get<Engine::Button>(go, "icon");
    msgRoot_ = PanelParts::Get<RectTransform>(go, "MsgRoot");
    msgBg_ = PanelParts::Get<Engine::Image>(go, "MsgRoot/MsgBg");
    msgContent_ = PanelParts::Get<Engine::Text>(go, "MsgRoot/MsgContent");
    voiceRoot_ = PanelParts::Get<RectTransform>(go, "VoiceRoot");
    voiceBtn_ = PanelParts::Get<Engine::Button>(go, "VoiceRoot/VoiceBtn");
    // The result is not kept: the call is there for its effect, that the child exists under the
    // button even when the template lacks it.
    PanelParts::Get<Engine::Image>(go, "VoiceRoot/VoiceBtn/img");
    translateBtn_ = PanelParts::Get<Engine::Button>(go, "VoiceRoot/TranslateBtn");
    unreadImg_ = PanelParts::Get<Engine::Image>(go, "VoiceRoot/UnreadImg");
    voiceMsgBg_ = PanelParts::Get<RectTransform>(go, "VoiceRoot/VoiceMsgBg");
    voiceTranslate_ = PanelParts::Get<Engine::Text>(go, "VoiceRoot/VoiceMsgBg/VoiceTranslate");
    picRoot_ = PanelParts::Get<RectTransform>(go, "PicRoot");
    msgPic_ = PanelParts::Get<RectTransform>(go, "PicRoot/MsgPic");
    msgTexture_ = PanelParts::Get<Engine::RawImage>(go, "PicRoot/MsgPic/MsgTexture");
    emojiImg_ = PanelParts::Get<Engine::Image>(go, "PicRoot/EmojiImg");
    itemBtn = PanelParts::Get<Engine::Button>(go, "ClickArea");
    // Matches the initial content_, Text, until the first SetTable call chooses a part.
    activeTrans_ = msgRoot_;
}

void ChatBubbleItem::OnDestroy() {
    // The id must be built exactly as in MoveToCenter, or the pop-in tween would not be found
    // here.
    Engine::Tweens::Kill(std::string(RowName()) + "_MoveToCenter");
    ItemDataView::OnDestroy();
}

// Bind runs from Awake only, so these parts stay null afterwards. The code that uses them tests
// for that: LayoutText, for example, returns at once without msgContent_.
void ChatBubbleItem::Clear() {
    icon_ = nullptr;
    msgRoot_ = nullptr;
    msgContent_ = nullptr;
    voiceRoot_ = nullptr;
    voiceBtn_ = nullptr;
    picRoot_ = nullptr;
}

Engine::GameObject* ChatBubbleItem::MsgPic() const { return msgPic_ ? msgPic_->gameObject() : nullptr; }

void ChatBubbleItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast yields null on another type instead of throwing, so wrong data
    // and an empty ChatMsgPtr both end in the warning.
    const ChatMsgPtr* shown = std::any_cast<ChatMsgPtr>(&data);
    if (!shown || !*shown) {
        Engine::Log::Warn("{}: row {} was not given a chat message", RowName(), index);
        return;
    }
    // Has to be set before the calls below, since the fill and layout steps take no argument and
    // read the message from msg.
    msg = *shown;
    curIdx_ = curIdx;
    // The text goes in before UpdateContentLayout because LayoutText measures the label; set
    // later, the bubble would get the size of the row's previous text.
    if (Engine::Text* text = msgContent_.Get()) text->SetText(ReplaceName(msg->content.text, Nickname()));
    FillHead();
    FillSkin();
    UpdateContentLayout();
    if (index == curIdx) {
        // Shrunk at once, since MoveToCenter starts its tween a frame later and the part would
        // otherwise show at full size for that frame. This must follow UpdateContentLayout, which
        // selects activeTrans_.
        if (RectTransform* t = activeTrans_.Get()) t->SetLocalScale({kPopInScale, kPopInScale, kPopInScale});
        StopAllCoroutines();
        StartCoroutine(MoveToCenter());
    } else {
        if (Engine::LoopListViewItem* item = viewItem2()) item->SetStartPosOffset(0);
        // A recycled row may still carry the small scale of an earlier pop-in, so the other rows
        // are put back to full size.
        if (RectTransform* t = activeTrans_.Get()) t->SetLocalScale({1, 1, 1});
    }
}

Engine::Routine ChatBubbleItem::MoveToCenter() {
    co_await Engine::NextFrame();
    // Ends a pop-in still running from an earlier fill; two tweens would otherwise drive the scale
    // together. The part is read after the wait, so it is the one active now.
    fadeTween.Kill();
    RectTransform* t = activeTrans_.Get();
    if (!t) co_return;
    t->SetLocalScale({kPopInScale, kPopInScale, kPopInScale});
    fadeTween = Engine::Tweens::LocalScale(t, 1.0f, kPopInSeconds).SetId(std::string(RowName()) + "_MoveToCenter");
}

void ChatBubbleItem::SetTable(Content kind) {
    content_ = kind;
    SetShown(msgRoot_.Get(), kind == Content::Text);
    SetShown(voiceRoot_.Get(), kind == Content::Voice);
    SetShown(picRoot_.Get(), kind == Content::Picture);
    // Keeps the pop-in target equal to the visible part. Scaling a hidden part would have no
    // visible effect.
    activeTrans_ = kind == Content::Text ? msgRoot_ : kind == Content::Voice ? voiceRoot_ : picRoot_;
}

void ChatBubbleItem::LayoutText() {
    Engine::Text* text = msgContent_.Get();
    RectTransform* textRect = RectOf(text);
    if (!text || !textRect) return;
    // Example: a preferred width of 500 gives w = 350. If the text then needs a height of 60, the
    // bubble is 457 x 155 and the row max(155 - 20, 115) = 135 high. A single line of height 35
    // gives a bubble 130 high and a row of 115, the minimum.
    const float w = std::clamp(text->preferredWidth(), kMinTextWidth, maxWidth);
    // The width is applied before the height is asked for, because the wrapping, and with it the
    // preferred height, depends on it. The old height is kept for the moment.
    SetRealSize(textRect, w, textRect->rect().height);
    const float h = std::clamp(text->preferredHeight(), kMinTextHeight, kMaxTextHeight);
    SetRealSize(textRect, w, h);
    SetRealSize(RectOf(msgBg_.Get()), w + kBubbleExtraWidth, h + kBubbleExtraHeight);
    SetRowHeight(std::max(h + kBubbleExtraHeight - 20, kMinRowHeight));
    SetClickAreaSize(w, h);
}

void ChatBubbleItem::LayoutTranscript(float extraWidth, float extraHeight) {
    SetShown(translateBtn_.Get(), !msg->audioExpand);
    // The dot needs both: a folded transcript and a voice that has not been played.
    SetShown(unreadImg_.Get(), !msg->audioExpand && !msg->audioReaded);
    RectTransform* box = voiceMsgBg_.Get();
    SetShown(box, msg->audioExpand);
    // Folded, nothing is measured and the box keeps its last size.
    if (!msg->audioExpand) return;
    Engine::Text* transcript = voiceTranslate_.Get();
    RectTransform* transcriptRect = RectOf(transcript);
    if (!transcript || !transcriptRect) return;
    // A reveal left from an earlier fill would go on cutting the label's visible characters after
    // the reset below.
    revealTween_.Kill();
    transcript->SetMaxVisibleCharacters(-1);
    transcript->SetText(kTranscriptIndent + msg->content.text);
    // Same order as in LayoutText: width, then height. With a preferred size of 420 x 30 the
    // transcript becomes 350 x 50, and a caller passing 65 and 50 gets a box of 415 x 100.
    const float tw = std::clamp(transcript->preferredWidth(), kMinTranscriptWidth, maxWidth);
    SetRealSize(transcriptRect, tw, transcriptRect->rect().height);
    const float th = std::clamp(transcript->preferredHeight(), kMinTranscriptHeight, kMaxTextHeight);
    SetRealSize(transcriptRect, tw, th);
    SetRealSize(box, tw + extraWidth, th + extraHeight);
}

// Expects the transcript's text to be set already. Each step stores the count in the message, so a
// later fill can read how far the reveal came.
void ChatBubbleItem::Reveal(int from, int to, float seconds, bool logSteps) {
    Engine::Text* transcript = voiceTranslate_.Get();
    if (!transcript) return;
    revealTween_.Kill();
    transcript->SetMaxVisibleCharacters(from);
    Engine::Ref<Engine::Text> label(transcript);
    // The callbacks hold the message itself, not the row: if the row is given another message
    // meanwhile, progress still goes to the one being revealed. The label is held through a Ref
    // and tested at each step because it can disappear before the tween ends.
    ChatMsgPtr shown = msg;
    float at = static_cast<float>(from);
    revealTween_ =
        Engine::Tweens::To([at]() mutable { return at; },
                           [label, shown, logSteps](float v) {
                               Engine::Text* t = label.Get();
                               if (!t) return;
                               // The cast drops the fraction, so a character appears only when the
                               // tween has reached its full number.
                               const int count = static_cast<int>(v);
                               t->SetMaxVisibleCharacters(count);
                               shown->audioTranslatedMaxView = count;
                               if (logSteps)
                                   Engine::Log::Debug("{0} - {1} - {2} - {3}", count, t->characterCount(), t->text(),
                                                      shown->content.text);
                           },
                           static_cast<float>(to), seconds)
            .SetEase(Engine::Ease::Linear)
            .SetTarget(transcript)
            .OnComplete([shown] { shown->audioTranslated = false; });
}

void ChatBubbleItem::SetRowHeight(float height) {
    if (RectTransform* r = rect_.Get()) r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

float ChatBubbleItem::RowHeight() const {
    const RectTransform* r = rect_.Get();
    return r ? r->rect().height : 0;
}

void ChatBubbleItem::SetClickAreaSize(float width, float height) {
    if (Engine::Button* b = itemBtn.Get()) SetRealSize(RectOf(b), width, height);
}

Engine::LoopListViewItem* ChatBubbleItem::viewItem2() const { return GetComponent<Engine::LoopListViewItem>(); }

Engine::LoopListView* ChatBubbleItem::List() const {
    Engine::LoopListViewItem* item = viewItem2();
    return item ? item->parentListView() : nullptr;
}

// After a refresh through the list the row's layout comes from the list's own update; the direct
// fill is for a row the list does not show.
void ChatBubbleItem::RefreshSelf() {
    Engine::LoopListView* list = List();
    if (list && list->GetShownItemByItemIndex(itemIdx)) {
        list->RefreshItemByItemIndex(itemIdx);
        return;
    }
    // With -1 as the current index a row index of 0 or more never matches, so a refresh does not
    // replay the pop-in.
    if (msg) SetItemData(msg, itemIdx, -1);
}

void ChatBubbleItem::SetAtlasSprite(Engine::Image* image, const std::string& name) {
    if (!image) return;
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconByName(name) : nullptr;
    // Clearing matters for recycled rows, which would otherwise keep the picture of an earlier
    // message.
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string());
}

std::string ChatBubbleItem::ReplaceName(std::string text, const std::string& nickname) {
    static constexpr std::string_view kName = "%name";
    // The search resumes behind the inserted nickname, so a nickname that itself contains "%name"
    // cannot loop for ever. Example: "Hi %name!" with "Al" matches at 3, becomes "Hi Al!", and
    // goes on from 5.
    for (std::size_t at = text.find(kName); at != std::string::npos; at = text.find(kName, at + nickname.size()))
        text.replace(at, kName.size(), nickname);
    return text;
}

Engine::RectTransform* ChatBubbleItem::rect() const { return rect_.Get(); }
Engine::RectTransform* ChatBubbleItem::msgRoot() const { return msgRoot_.Get(); }
Engine::Text* ChatBubbleItem::msgContent() const { return msgContent_.Get(); }
Engine::Image* ChatBubbleItem::bubble() const { return msgBg_.Get(); }
Engine::RectTransform* ChatBubbleItem::voiceRoot() const { return voiceRoot_.Get(); }
Engine::Button* ChatBubbleItem::voiceBtn() const { return voiceBtn_.Get(); }
Engine::Button* ChatBubbleItem::translateBtn() const { return translateBtn_.Get(); }
Engine::Image* ChatBubbleItem::UnreadImg() const { return unreadImg_.Get(); }
Engine::RectTransform* ChatBubbleItem::VoiceMsgBg() const { return voiceMsgBg_.Get(); }
Engine::Text* ChatBubbleItem::VoiceTranslate() const { return voiceTranslate_.Get(); }
Engine::RectTransform* ChatBubbleItem::picRoot() const { return picRoot_.Get(); }
Engine::RawImage* ChatBubbleItem::MsgTexture() const { return msgTexture_.Get(); }
Engine::Image* ChatBubbleItem::EmojiImg() const { return emojiImg_.Get(); }
Engine::Button* ChatBubbleItem::icon() const { return icon_.Get(); }
Engine::RectTransform* ChatBubbleItem::activeTrans() const { return activeTrans_.Get(); }

}  // namespace Norvane
