/*
 * Switches the chat screen's input row between a breathing placeholder and a plain line ready to
 * send, and sizes it to its text. Bind finds the parts on first use, and the methods that change
 * the row call it themselves and skip a part that is missing. SetNormal and ClearStatus are the
 * two opposite styles; both go through StopBreath, because the endless fade on the text is known
 * only by its shared tag. No click handler is attached here: the buttons are only switched on or
 * off.
 */
#include "chat/conversation/MessageChatValidStatus.h"

#include "chat/conversation/ChatSprites.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

// Gives null for a null component and for a transform of another kind; SetHeight accepts that and
// does nothing.
Engine::RectTransform* RectTransformOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

void SetHeight(Engine::RectTransform* rect, float h) {
    if (rect) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h);
}

}  // namespace

void MessageChatValidStatus::Bind() {
    // inputBtn_ stands for the whole set: once it is found no part is looked up again, and until
    // then each call retries.
    if (inputBtn_) return;
    Engine::GameObject* go = gameObject();
    inputBtn_ = PanelParts::Get<Engine::Button>(go, "inputBtn");
    breathImg_ = PanelParts::Get<Engine::Image>(go, "inputBtn/breathImg");
    inputContent_ = PanelParts::Get<Engine::Text>(go, "inputBtn/inputContent");
    chooseTipsImg_ = PanelParts::Get<Engine::Image>(go, "inputBtn/chooseTipsImg");
    sendBtn_ = PanelParts::Get<Engine::Button>(go, "sendBtn");
    sendImg_ = PanelParts::Get<Engine::Image>(go, "sendBtn");
    sendCaption_ = PanelParts::Get<Engine::Image>(go, "sendBtn/img");
    sendTxt_ = PanelParts::Get<Engine::Text>(go, "sendBtn/txt");
}

void MessageChatValidStatus::Init(MessageChatPanel* parent) {
    _Parent = parent;
    Bind();
    SetNormal(true);
}

// The row has no list to fill, so both data arguments are ignored.
void MessageChatValidStatus::SetTable(bool active, const std::any&, const std::any&) { gameObject()->SetActive(active); }

std::string MessageChatValidStatus::text() const {
    const Engine::Text* t = inputContent_.Get();
    return t ? t->text() : std::string();
}

// Compares the shown text itself, so a placeholder counts only if it equals one of the two
// constants exactly; an empty row is not one.
bool MessageChatValidStatus::IsPlaceholder() const {
    const std::string t = text();
    return t == kSendPlaceholder || t == kTopicPlaceholder;
}

// Changes only the string. Unlike SetContent it leaves the row's height as it was.
void MessageChatValidStatus::SetText(const std::string& value) {
    Bind();
    if (Engine::Text* t = inputContent_.Get()) t->SetText(value);
}

// The text is set first because its preferred height depends on it. A preferred height of 85 gives
// 100, so the extra is 40, the button becomes 107 and the row 155. Without a text part nothing is
// resized and 0 is returned.
float MessageChatValidStatus::SetContent(const std::string& value, bool) {
    Bind();
    Engine::Text* t = inputContent_.Get();
    if (!t) return 0;
    t->SetText(value);
    const float h = std::clamp(t->preferredHeight() + 15.0f, minHeight2, kMaxTextHeight);
    SetHeight(RectTransformOf(t), h);
    const float extra = std::max(0.0f, h - minHeight2);
    SetHeight(RectTransformOf(inputBtn_.Get()), extra + minHeight);
    SetHeight(RectTransformOf(this), extra + kRowHeight);
    return extra;
}

void MessageChatValidStatus::StopBreath() {
    Engine::Tweens::Kill(kBreathTag);
    if (Engine::Text* t = inputContent_.Get()) {
        // Killing the fade leaves the alpha wherever it was, between 0.5 and 1, so it is set back
        // to opaque.
        Engine::Color c = t->color();
        c.a = 1;
        t->SetColor(c);
    }
}

// With clear false the current line stays and only its style changes. The send button is left as
// it is.
void MessageChatValidStatus::SetNormal(bool clear) {
    Bind();
    if (Engine::Text* t = inputContent_.Get()) {
        if (clear) t->SetText(std::string());
        t->SetFontStyle(Engine::Text::FontStyle::Normal);
        t->SetAlignment(Engine::TextAnchor::MiddleLeft);
    }
    SetInputBtnInteractable(false);
    SetBreathShown(false);
    StopBreath();
}

void MessageChatValidStatus::ClearStatus(const std::string& placeholder) {
    Bind();
    SetInputBtnInteractable(true);
    SetSendBtnInteractable(false);
    SetBreathShown(true);
    Engine::Text* t = inputContent_.Get();
    if (!t) return;
    t->SetText(placeholder);
    t->SetFontStyle(Engine::Text::FontStyle::Italic);
    t->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Ends a fade still running from an earlier call, so that two never drive the same alpha, and
    // lets the new one start from 1.
    StopBreath();
    Engine::UiTweens::Fade(t, 0.5f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetId(kBreathTag);
}

void MessageChatValidStatus::SetSendBtnInteractable(bool on) {
    Bind();
    SetSendBtnPlain(on);
    ChatSprites::Set(sendImg_.Get(), on ? "Message_btn_send_active" : "Message_btn_send_grey");
    ChatSprites::Set(sendCaption_.Get(), on ? "Message_txt_send" : "Message_txt_sendgrey");
}

void MessageChatValidStatus::SetSendBtnPlain(bool on) {
    Bind();
    if (Engine::Button* b = sendBtn_.Get()) b->SetInteractable(on);
}

void MessageChatValidStatus::SetInputBtnInteractable(bool on) {
    Bind();
    if (Engine::Button* b = inputBtn_.Get()) b->SetInteractable(on);
}

void MessageChatValidStatus::SetBreathShown(bool shown) {
    Bind();
    if (Engine::Image* i = breathImg_.Get()) i->gameObject()->SetActive(shown);
}

void MessageChatValidStatus::SetChooseTipsShown(bool shown) {
    Bind();
    if (Engine::Image* i = chooseTipsImg_.Get()) i->gameObject()->SetActive(shown);
}

Engine::GameObject* MessageChatValidStatus::chooseTipsImg() const {
    const Engine::Image* i = chooseTipsImg_.Get();
    return i ? i->gameObject() : nullptr;
}

// Reads the send button's present state, so it has to be called after that state changes. It does
// not bind and does nothing before the parts are found.
void MessageChatValidStatus::SetInputColor() {
    Engine::Text* t = sendTxt_.Get();
    const Engine::Button* b = sendBtn_.Get();
    if (!t || !b) return;
    t->SetColor(b->interactable() ? Engine::Color::white() : Engine::Color(0x71 / 255.0f, 0x7d / 255.0f, 0x94 / 255.0f, 1));
}

// Drops the references without destroying anything. With inputBtn_ empty, the next Bind looks all
// the parts up again.
void MessageChatValidStatus::Clear() {
    inputBtn_ = nullptr;
    breathImg_ = nullptr;
    inputContent_ = nullptr;
    chooseTipsImg_ = nullptr;
    sendBtn_ = nullptr;
    sendImg_ = nullptr;
    sendCaption_ = nullptr;
    sendTxt_ = nullptr;
}

// The fade loops without end, so it has to be stopped before the text it changes is gone.
void MessageChatValidStatus::OnBeforeDestroy() { Engine::Tweens::Kill(kBreathTag); }

// These getters do not bind, so they give null until Init or a setter has found the parts, and
// again after Clear.
Engine::Button* MessageChatValidStatus::inputBtn() const { return inputBtn_.Get(); }
Engine::Button* MessageChatValidStatus::sendBtn() const { return sendBtn_.Get(); }
Engine::Text* MessageChatValidStatus::inputContent() const { return inputContent_.Get(); }
Engine::Image* MessageChatValidStatus::breathImg() const { return breathImg_.Get(); }

}  // namespace Norvane
