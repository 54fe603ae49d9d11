/*
 * Lets the player scroll a column of numbers and takes the row nearest a marker as the value. Init
 * builds a row per number, and Update later calls FinishInit to bring the default to the marker.
 * From then on a scroll event makes the state Rolling, and OnNumberChanged picks and reports the
 * nearest row. Once no touch is left, Update goes to Returning and moves the content step by step
 * until that row sits on the marker, then to Stop. The map items links each number to its row, and
 * number_ is the selected one.
 */
#include "cards/lottery/LotteryNumberWheel.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <cmath>

namespace Norvane {

void LotteryNumberWheel::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    auto rect = [](Engine::GameObject* o) { return o->GetOrAddComponent<Engine::RectTransform>(); };
    rect(go);
    Engine::GameObject* marker = PanelParts::Get<Engine::GameObject>(go, "reference");
    reference_ = rect(marker);
    Engine::GameObject* content = PanelParts::Get<Engine::GameObject>(go, "content");
    rect(content);
    content->GetOrAddComponent<Engine::VerticalLayoutGroup>();
    // Find is asked first so that the 100 by 60 size and the num text are set up only when the
    // content has no item row yet.
    Engine::GameObject* item = PanelParts::Find<Engine::GameObject>(content, "item");
    if (!item) {
        item = PanelParts::Get<Engine::GameObject>(content, "item");
        rect(item)->SetSizeDelta({100, 60});
        PanelParts::Get<Engine::GameObject>(item, "num")->GetOrAddComponent<Engine::Text>();
    }
    template_ = item->GetOrAddComponent<NumberWheelItem>();
    auto* scroll = go->GetOrAddComponent<Engine::ScrollRect>();
    scroll->SetContent(content->GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    scroll_ = scroll;
}

// The content is reached as the template row's parent, so it is null before Bind or once the
// template is gone, and the methods that use it then do nothing or measure 0.
Engine::RectTransform* LotteryNumberWheel::Content() const {
    NumberWheelItem* t = template_.Get();
    return t && t->transform()->parent() ? dynamic_cast<Engine::RectTransform*>(t->transform()->parent()) : nullptr;
}

// Signed, in the content's space: with the marker at -90 and the row at -120 it gives 30, and
// moving the content up by 30 lines them up. So the result can go straight to MoveContent.
float LotteryNumberWheel::DistanceToMarker(NumberWheelItem* row) const {
    Engine::RectTransform* content = Content();
    if (!content || !row || !reference_) return 0;
    const float marker = content->InverseTransformPoint(reference_->position()).y;
    const float at = content->InverseTransformPoint(row->transform()->position()).y;
    return marker - at;
}

// Returns whether anything moved, which lets Update skip a report when the row is already in
// place.
bool LotteryNumberWheel::MoveContent(float dy) {
    Engine::RectTransform* content = Content();
    if (!content || dy == 0) return false;
    Engine::Vector3 p = content->localPosition();
    content->SetLocalPosition({p.x, p.y + dy, p.z});
    return true;
}

int LotteryNumberWheel::Value() const { return number_ ? number_->value : 0; }

void LotteryNumberWheel::Report() {
    if (onValueChanged && number_) onValueChanged(number_->value);
}

void LotteryNumberWheel::SetScrollable(bool on) {
    Bind();
    if (Engine::ScrollRect* s = scroll_.Get()) s->SetVertical(on);
}

void LotteryNumberWheel::Init(int min, int max, int defaultNum, std::function<void(int)> valueChanged) {
    Bind();
    onValueChanged = std::move(valueChanged);
    state = NumberWheelState::Init;
    items.clear();
    Engine::RectTransform* content = Content();
    if (auto* layout = content ? content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>() : nullptr) {
        auto* own = dynamic_cast<Engine::RectTransform*>(transform());
        // Half the wheel's height as padding at both ends lets the first and last rows scroll to
        // the middle. The division is on integers: a height of 301 gives 150.
        const int half = own ? static_cast<int>(own->size().y) / 2 : 0;
        Engine::RectOffset pad = layout->padding();
        pad.top = half;
        pad.bottom = half;
        layout->SetPadding(pad);
    }
    if (Engine::ScrollRect* s = scroll_.Get())
        s->onValueChanged.SetKeyedListener(this, [this](Engine::Vector2) { OnNumberChanged(); });
    // From 3 to 7 this makes 5 rows, valued 3 + 0 to 3 + 4; a max below min makes none.
    UIRows::FillGroupView<NumberWheelItem>(template_.Get(), max >= min ? max - min + 1 : 0,
                                               [this, min](int i, NumberWheelItem* row) {
                                                   row->Init(min + i);
                                                   items[min + i] = row;
                                               });
    if (content) UIChildren::FixLayoutGroup(content->gameObject());
    pendingMin_ = min;
    pendingDefault_ = defaultNum;
    // With 1 here, the first Update only counts down to 0 and the second calls FinishInit, leaving
    // -1 for "nothing pending". The wait matters because FinishInit measures row positions, which
    // the layout has to set first.
    pendingFrames_ = 1;
}

// A default outside the range selects the row of min without moving the content. With no rows
// number_ is emptied, so Report stays silent and Value gives 0.
void LotteryNumberWheel::FinishInit(int min, int defaultNum) {
    auto first = items.find(min);
    number_ = first != items.end() ? first->second : Engine::Ref<NumberWheelItem>{};
    if (auto it = items.find(defaultNum); it != items.end() && it->second) {
        number_ = it->second;
        MoveContent(DistanceToMarker(number_.Get()));
    }
    Report();
    state = NumberWheelState::Stop;
}

// Jumps at once, whatever the duration. An unknown number keeps the current row, which is still
// reported.
void LotteryNumberWheel::SetNum(int num, float /*duration*/) {
    if (auto it = items.find(num); it != items.end() && it->second) {
        number_ = it->second;
        MoveContent(DistanceToMarker(number_.Get()));
    }
    Report();
    state = NumberWheelState::Stop;
}

// Like SetNum, but without calling onValueChanged. A number set by either while an Init is pending
// is replaced when FinishInit runs.
void LotteryNumberWheel::SetNumImmediate(int num) {
    if (auto it = items.find(num); it != items.end() && it->second) {
        number_ = it->second;
        MoveContent(DistanceToMarker(number_.Get()));
    }
    state = NumberWheelState::Stop;
}

void LotteryNumberWheel::OnNumberChanged() {
    // Set on each call, including those from Update itself, which therefore has to put its own
    // state back afterwards.
    state = NumberWheelState::Rolling;
    if (!reference_) return;
    NumberWheelItem* best = nullptr;
    float bestDistance = 0;
    for (auto& [value, ref] : items) {  // lowest value first: it wins a tie
        NumberWheelItem* row = ref.Get();
        if (!row) continue;
        const float d = std::fabs(DistanceToMarker(row));
        if (!best || d < bestDistance) {
            best = row;
            bestDistance = d;
        }
    }
    if (best) number_ = best;
    Report();
}

void LotteryNumberWheel::Update() {
    if (pendingFrames_ >= 0) {
        if (pendingFrames_-- > 0) return;
        FinishInit(pendingMin_, pendingDefault_);
        return;
    }
    if (state == NumberWheelState::Rolling) {
        if (Engine::Input::touchCount() > 0) return;
        state = NumberWheelState::Returning;
    }
    if (state != NumberWheelState::Returning) return;
    const float d = DistanceToMarker(number_.Get());
    // The last step covers just the remaining distance, so the row can't overshoot and swing
    // around the marker. If Back_Speed were 10, a distance of 25 would close in steps of 10, 10
    // and 5.
    if (std::fabs(d) < Back_Speed) {
        const bool moved = MoveContent(d);
        state = NumberWheelState::Stop;
        if (moved) OnNumberChanged();
        // OnNumberChanged has just set Rolling; left so, the next Update would start another
        // return.
        if (state == NumberWheelState::Rolling) state = NumberWheelState::Stop;
    } else if (MoveContent(d > 0 ? Back_Speed : -Back_Speed)) {
        OnNumberChanged();
        state = NumberWheelState::Returning;
    }
}

void LotteryNumberWheel::OnDestroy() {
    // The listener captures this, so it must not outlive the wheel.
    if (Engine::ScrollRect* s = scroll_.Get()) s->onValueChanged.RemoveListeners(this);
}

}  // namespace Norvane
