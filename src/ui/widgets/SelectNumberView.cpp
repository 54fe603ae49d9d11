/*
 * Keeps a whole number within a range and mirrors it in a text field. Bind finds the parts and
 * routes the buttons to Step and the field's submit to OnSubmit. Both change NumberValue and then
 * go through CheckValid, the one place that clamps, rewrites the text and reports.
 */
#include "ui/widgets/SelectNumberView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <charconv>
#include <climits>
#include <type_traits>

namespace Norvane {

void SelectNumberView::Bind() {
    // A template's selector names its parts; parts set by the owner stay as they are.
    auto own = [this](auto& slot, const char* name) {
        using Part = std::remove_pointer_t<decltype(slot.Get())>;
        if (!slot)
            if (Engine::GameObject* child = PanelParts::Find<Engine::GameObject>(gameObject(), name)) slot = child->GetComponent<Part>();
    };
    own(minusBtn, "minusBtn");
    own(plusBtn, "plusBtn");
    own(minusten, "minusten");
    own(plusten, "plusten");
    own(inputField, "inputField");
    UIInput::AddOnClickEvent(minusBtn.Get(), this, [this] { Step(-1); });
    UIInput::AddOnClickEvent(plusBtn.Get(), this, [this] { Step(1); });
    UIInput::AddOnClickEvent(minusten.Get(), this, [this] { Step(-10); });
    UIInput::AddOnClickEvent(plusten.Get(), this, [this] { Step(10); });
    if (Engine::InputField* f = inputField.Get())
        f->onSubmit.SetKeyedListener(this, [this](const std::string& t) { OnSubmit(t); });
}

void SelectNumberView::OnDestroy() {
    if (Engine::InputField* f = inputField.Get()) f->onSubmit.RemoveAllListeners();
    for (auto* b : {minusBtn.Get(), plusBtn.Get(), minusten.Get(), plusten.Get()})
        if (b) b->onClick.RemoveListeners(this);
}

// Starts at the minimum and shows it without reporting, unlike Step and OnSubmit, because
// CheckValid is not run here.
void SelectNumberView::InitSelectNumber(int min, int max) {
    _MIN = min;
    _MAX = max;
    NumberValue = min;
    if (Engine::InputField* f = inputField.Get()) f->SetTextWithoutNotify(std::to_string(min));
}

void SelectNumberView::Step(int delta) {
    // The sum is made in a wider type, so a step near INT_MAX or INT_MIN saturates instead of
    // overflowing; CheckValid then applies the range.
    long long v = static_cast<long long>(NumberValue) + delta;
    NumberValue = v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
    CheckValid();
}

void SelectNumberView::OnSubmit(const std::string& text) {
    int parsed = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes no leading plus, so it is skipped and "+5" reads as 5.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text must be a number that fits an int. For "", "3x" or "abc" the old value stays,
    // and CheckValid puts it back in the field.
    if (ec == std::errc() && ptr == end && begin != end) NumberValue = parsed;
    CheckValid();
}

void SelectNumberView::CheckValid() {
    if (NumberValue < _MIN) NumberValue = _MIN;
    else if (NumberValue > _MAX) NumberValue = _MAX;
    if (Engine::InputField* f = inputField.Get()) f->SetTextWithoutNotify(std::to_string(NumberValue));
    if (OnValueChangedCallback) OnValueChangedCallback(NumberValue);
}

}  // namespace Norvane
