#pragma once
// A text box. Pressing or selecting it starts editing; while editing, what the player types
// (Input::inputString) goes in, filtered by the content type and cut at characterLimit
// characters (0: no limit). Backspace removes the last character. Return ends a single-line
// field (onSubmit, then onEndEdit); Escape ends editing and puts back the text it started with.
// Leaving the field (selecting something else) ends editing with onEndEdit. onValueChanged runs
// on every change of the text. Its text component shows the text (masked for passwords and
// pins); its placeholder shows while the text is empty.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Cut at the character limit; onValueChanged runs when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; Refresh(); }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    char32_t asteriskChar() const { return asterisk_; }

    Text* textComponent() const;
    void SetTextComponent(Text* t);
    Component* placeholder() const;
    void SetPlaceholder(Component* graphic);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` may be added to `current` for this content type.
    bool IsValidCharacter(std::u32string_view current, char32_t c) const;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void Update() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    void Assign(std::u32string chars, bool notify);
    void Refresh();
    void Finish(bool cancelled, bool submitted);

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    char32_t asterisk_ = U'*';
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Component> placeholder_;
};

}  // namespace Engine
