/*
 * Turns typed characters into edits of a UTF-8 string and reports them through events. Each frame
 * Update works on a decoded copy of the text, filters what was typed, and commits the result once
 * through Assign, which applies the limit, redraws and notifies. Editing starts in
 * ActivateInputField, which saves the text for a cancel, and ends in Finish, which gives up the
 * text focus and runs the end events. Listeners may destroy the field, so code that goes on after
 * an event checks a Ref to itself first.
 */
#include "engine/ui/InputField.h"
#include "engine/Utf8.h"

#include "engine/Input.h"
#include "engine/Properties.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
// ASCII digits only; digits of other scripts are refused by the numeric types.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
}  // namespace

Text* InputField::textComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}
Component* InputField::placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Component* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Sends the present text through Assign again, so a lower limit cuts it at once: limit 3 turns
    // "hello" into "hel" and runs onValueChanged.
    SetText(text_);
}

void InputField::Assign(std::u32string chars, bool notify) {
    // The limit counts code points, not bytes, so a cut never splits a multi-byte character.
    if (characterLimit_ > 0 && chars.size() > static_cast<std::size_t>(characterLimit_))
        chars.resize(static_cast<std::size_t>(characterLimit_));
    std::string next = Utf8::Encode(chars);
    // Equal text is redrawn but not announced, so a listener that sets the same text again does
    // not start an endless round of events.
    if (next == text_) {
        Refresh();
        return;
    }
    text_ = std::move(next);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view t) { Assign(Utf8::Decode(t), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Assign(Utf8::Decode(t), false); }

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            // One mask character per code point: a two-byte letter shows as one asterisk.
            std::u32string masked(Utf8::Length(text_), asterisk_);
            t->SetText(Utf8::Encode(masked));
        } else {
            t->SetText(text_);
        }
    }
    if (Component* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

// Judges `c` as an addition at the end of `cur`, which is how Update inserts; the rules look at
// what is already there and at its last character.
bool InputField::IsValidCharacter(std::u32string_view cur, char32_t c) const {
    // Must come before the control-character test, since a newline is itself below 0x20.
    if (c == U'\n') return lineType_ == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && cur.empty());
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::DecimalNumber:
            // A minus sign only as the first character and a single point anywhere: after "1.5"
            // another point is refused, while "-.5" can be typed.
            return IsDigit(c) || (c == U'-' && cur.empty()) || (c == U'.' && cur.find(U'.') == std::u32string_view::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            // Spaces must follow a non-space, so there is no leading or double space. Everything
            // from 0x80 up passes, which lets accented and non-Latin letters in.
            if (c == U' ') return !cur.empty() && cur.back() != U' ';
            return IsAsciiLetter(c) || c >= 0x80 || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            if (c == U'@') return cur.find(U'@') == std::u32string_view::npos;
            if (c == U'.') return !cur.empty() && cur.back() != U'.';
            return IsDigit(c) || IsAsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
        default:
            return true;
    }
}

void InputField::ActivateInputField() {
    // A repeated activation must do nothing, or original_ would be overwritten with half-edited
    // text and Escape would restore that.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    Input::SetTextFocus(this, true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    Finish(false, false);
}

void InputField::Finish(bool cancelled, bool submitted) {
    // Cleared before any event runs, so a listener that deactivates the field does not cause a
    // second onEndEdit.
    focused_ = false;
    Input::SetTextFocus(this, false);
    if (cancelled) SetText(original_);
    Ref<InputField> self = this;
    // A copy, because an onSubmit listener may change the text or destroy the field; onEndEdit
    // still gets the submitted value.
    std::string value = text_;
    if (submitted) onSubmit.Invoke(value);
    if (self) onEndEdit.Invoke(value);
}

void InputField::Update() {
    if (!focused_ || readOnly_) {
        if (focused_ && Input::GetKeyDown(KeyCode::Escape)) Finish(false, false);
        return;
    }
    const std::string& typed = Input::inputString();
    std::u32string chars = Utf8::Decode(text_);
    bool changed = false;
    bool submit = false;
    bool sawBackspace = false, sawReturn = false;
    for (char32_t c : Utf8::Decode(typed)) {
        if (c == U'\b') {
            sawBackspace = true;
            if (!chars.empty()) {
                chars.pop_back();
                changed = true;
            }
            continue;
        }
        // Carriage return and newline count as the same key from here on.
        if (c == U'\r') c = U'\n';
        if (c == U'\n') {
            sawReturn = true;
            if (lineType_ != LineType::MultiLineNewline) {
                submit = true;
                // Whatever was typed after the Return in the same frame is dropped.
                break;
            }
        }
        // Skips instead of stopping, so a backspace or Return later in the same input still works
        // when the field is full.
        if (characterLimit_ > 0 && chars.size() >= static_cast<std::size_t>(characterLimit_)) continue;
        if (!IsValidCharacter(chars, c)) continue;
        chars.push_back(c);
        changed = true;
    }
    // Covers a Backspace press that brought no '\b' in the typed string; the flag keeps one press
    // from deleting two characters. Return is handled the same way below.
    if (!sawBackspace && Input::GetKeyDown(KeyCode::Backspace) && !chars.empty()) {
        chars.pop_back();
        changed = true;
    }
    if (!sawReturn && Input::GetKeyDown(KeyCode::Return) && lineType_ != LineType::MultiLineNewline) submit = true;
    Ref<InputField> self = this;
    if (changed) Assign(std::move(chars), true);
    // onValueChanged may have destroyed the field or ended the editing, and then neither submit
    // nor cancel may follow.
    if (!self || !focused_) return;
    if (submit) {
        Finish(false, true);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) Finish(true, false);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) ActivateInputField();
}
void InputField::OnSubmit(BaseEventData&) {
    // While editing, Return is already handled by Update.
    if (!focused_) ActivateInputField();
}
void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}
void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}
void InputField::OnDisable() {
    // Ends the editing first, so a field disabled in mid-edit gives up the text focus and still
    // runs onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::VisitProperties(PropertyVisitor& v) {
    VisitSelectable(v);
    v.Field("text", text_);
    v.Field("characterLimit", characterLimit_);
    v.Enum("contentType", contentType_);
    v.Enum("lineType", lineType_);
    v.Field("readOnly", readOnly_);
}

void InputField::OnPropertiesChanged() {
    if (characterLimit_ < 0) characterLimit_ = 0;
    // Loaded text was written straight to the field; this applies the limit without telling
    // listeners.
    SetTextWithoutNotify(text_);
    Refresh();
}

}  // namespace Engine
