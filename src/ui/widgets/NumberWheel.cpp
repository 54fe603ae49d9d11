/*
 * Builds a column of number cells and keeps one of them chosen as the column scrolls. Init fills
 * the cells, places the default on the line and listens to the scroll view; each scroll event then
 * reaches OnScroll, which picks the nearest cell and marks the wheel as rolling. Update turns
 * rolling into returning once the touches end and steps the column until it stops. SetNum places a
 * given value on the line after a delay. All of them share number, items and state, so Init has to
 * run before the others have cells to work on.
 */
#include "ui/widgets/NumberWheel.h"

#include "engine/ComponentTypes.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIRows.h"

#include <cmath>
#include <fmt/format.h>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(NumberWheelItem, "Norvane.NumberWheelItem")
ENGINE_REGISTER_COMPONENT_AS(NumberWheel, "Norvane.NumberWheel")

Engine::Text* NumberWheelItem::Display() {
    if (!display) display = gameObject()->GetComponentInChildren<Engine::Text>(true);
    return display.Get();
}

// Records the size the cell has at this moment as the base for SetScale, and pads the text to two
// digits, so 7 reads 07.
void NumberWheelItem::Init(int v) {
    value = v;
    rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (rectTransform) orgin = rectTransform->sizeDelta();
    if (Engine::Text* t = Display()) t->SetText(fmt::format("{:02}", v));
}

void NumberWheelItem::SetScale(float scale) {
    // Scales the recorded size, not the current one, so repeated calls do not compound:
    // SetScale(2) twice still gives double size.
    if (rectTransform) rectTransform->SetSizeDelta(orgin * scale);
}

Engine::RectTransform* NumberWheel::CellsParent() const {
    NumberWheelItem* t = item_temple.Get();
    if (!t || !t->transform()->parent()) return nullptr;
    return dynamic_cast<Engine::RectTransform*>(t->transform()->parent());
}

float NumberWheel::DistanceToLine(NumberWheelItem* cell) const {
    Engine::RectTransform* parent = CellsParent();
    if (!parent || !cell || !reference) return 0;
    // The line is converted into the parent's space because the cell's local position is measured
    // there. With the line at 50 and the cell at 20 the result is 30, the amount MoveCells has to
    // add to bring the cell up to the line.
    float line = parent->InverseTransformPoint(reference->position()).y;
    return line - cell->transform()->localPosition().y;
}

bool NumberWheel::MoveCells(float dy) {
    Engine::RectTransform* parent = CellsParent();
    // A zero step counts as no move, which lets Update skip OnScroll when the column already sits
    // right.
    if (!parent || dy == 0) return false;
    Engine::Vector2 p = parent->anchoredPosition();
    parent->SetAnchoredPosition({p.x, p.y + dy});
    return true;
}

void NumberWheel::Init(int min, int max, int defaultNum, std::function<void(int)> valueChanged) {
    onValueChanged = std::move(valueChanged);
    state = NumberWheelState::Init;
    items.clear();
    Engine::RectTransform* parent = CellsParent();
    if (!parent || max < min) {
        state = NumberWheelState::Stop;
        return;
    }
    if (!layoutGroup) layoutGroup = parent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    if (auto* own = dynamic_cast<Engine::RectTransform*>(transform()); own && layoutGroup) {
        // Half the wheel's height as padding at both ends lets the first and last cells reach the
        // middle: a height of 300 gives 150 above and below.
        int half = static_cast<int>(own->size().y) / 2;
        Engine::RectOffset pad = layoutGroup->padding();
        pad.top = half;
        pad.bottom = half;
        layoutGroup->SetPadding(pad);
    }
    number_content = GetComponent<Engine::ScrollRect>();
    if (Engine::ScrollRect* s = number_content.Get())
        s->onValueChanged.SetKeyedListener(this, [this](Engine::Vector2) { OnScroll(); });

    // Both ends are included, so 0 to 59 makes 60 cells and cell i carries min + i.
    UIRows::FillGroupView<NumberWheelItem>(item_temple.Get(), max - min + 1, [this, min](int i, NumberWheelItem* cell) {
        cell->Init(min + i);
        items[min + i] = cell;
    });
    // The layout is settled before DistanceToLine reads the cell positions below.
    if (Engine::RectTransform* cellsParent = CellsParent()) UIChildren::FixLayoutGroup(cellsParent->gameObject());

    // The lowest cell is the fallback when defaultNum is outside the range; the column is then not
    // moved.
    number = items.count(min) ? items[min].Get() : nullptr;
    if (auto it = items.find(defaultNum); it != items.end() && it->second) {
        number = it->second.Get();
        MoveCells(DistanceToLine(number.Get()));
    }
    if (onValueChanged && number) onValueChanged(number->value);
    // Set last, so that a scroll event raised by the move above cannot leave the wheel rolling.
    state = NumberWheelState::Stop;
}

void NumberWheel::OnScroll() {
    state = NumberWheelState::Rolling;
    if (!reference) return;
    float line = reference->position().y;
    NumberWheelItem* best = nullptr;
    float bestDistance = 0;
    for (auto& [value, ref] : items) {
        NumberWheelItem* cell = ref.Get();
        if (!cell) continue;
        float d = std::fabs(cell->transform()->position().y - line);
        // The strict comparison lets the smaller value win a tie, since the map is walked in
        // ascending order.
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    if (best) number = best;
    for (auto& [value, ref] : items)
        if (NumberWheelItem* cell = ref.Get())
            if (Engine::Text* t = cell->Display()) t->SetColor(defaultColor);
    if (NumberWheelItem* chosen = number.Get()) {
        if (Engine::Text* t = chosen->Display()) t->SetColor(selectedColor);
        if (onValueChanged) onValueChanged(chosen->value);
    }
}

void NumberWheel::Update() {
    if (state == NumberWheelState::Rolling) {
        // A finger still on the screen holds the wheel in Rolling, so it does not pull against a
        // drag.
        if (Engine::Input::touchCount() > 0) return;
        state = NumberWheelState::Returning;
    }
    if (state != NumberWheelState::Returning) return;
    float d = DistanceToLine(number.Get());
    // The last step covers exactly what is left: with Back_Speed 2, a distance of 5 goes 2, 2,
    // then 1. Stop is set after OnScroll because OnScroll puts the state back to Rolling.
    if (std::fabs(d) < Back_Speed) {
        if (MoveCells(d)) OnScroll();
        state = NumberWheelState::Stop;
    } else if (MoveCells(d > 0 ? Back_Speed : -Back_Speed)) {
        OnScroll();
    }
}

void NumberWheel::SetNum(int num, float duration) {
    auto it = items.find(num);
    if (it == items.end() || !it->second) {
        if (onValueChanged && number) onValueChanged(number->value);
        state = NumberWheelState::Stop;
        return;
    }
    number = it->second.Get();
    // A copy of the choice is kept for the delayed call, because OnScroll may change number in the
    // meantime.
    Engine::Ref<NumberWheelItem> chosen = number;
    Engine::Delay(
        duration,
        [this, chosen] {
            if (!chosen) return;
            MoveCells(DistanceToLine(chosen.Get()));
            number = chosen;
            if (onValueChanged) onValueChanged(chosen->value);
            state = NumberWheelState::Stop;
        },
        Engine::DelayOptions().Unscaled().Target(gameObject()));
}

void NumberWheel::OnDestroy() {
    // The delayed call and the scroll listener both capture this, so both are dropped before the
    // wheel goes away.
    Engine::KillDelayedTarget(gameObject());
    if (Engine::ScrollRect* s = number_content.Get()) s->onValueChanged.RemoveListeners(this);
}

}  // namespace Norvane
