/*
 * Keeps one number within a range and shows it through the anchors of a fill and a handle. A press
 * or drag goes through UpdateDrag, which turns the pointer into a fraction, then
 * SetNormalizedValue and Set, which clamps, stores, redraws and notifies in that order. Loading is
 * the exception: VisitProperties writes the fields directly and OnPropertiesChanged puts them in
 * order afterwards.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

float Slider::Clamped(float v) const {
    // NaN equals nothing, not even itself, so a stored one would defeat the unchanged check in
    // Set.
    if (!std::isfinite(v)) v = minValue_;
    // The limits may be given in reverse: with minValue 10 and maxValue 0, an input of 12 becomes
    // 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    // Before the event, so a listener finds the fill and handle already at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place in the range has moved: 5 in
    // 0..10 sits at 0.5, and with minValue 2 at 3 / 8 = 0.375.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    if (on == wholeNumbers_) return;
    wholeNumbers_ = on;
    // Switching on can change the value and notify, as 2.6 becomes 3; switching off leaves it at
    // 3, since the fraction is not kept.
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works, as both differences are negative:
    // 8 in 10..0 gives 0.2.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::Clamp01((value() - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(v))); }

RectTransform* Slider::fillRect() const { return fillRect_.Get(); }
void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return handleRect_.Get(); }
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

// Only the anchors along the slider's axis change; the other axis keeps its own. At 0.3 from right
// to left, the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float n = normalizedValue();
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        set(amin, reverse ? 1 - n : 0);
        set(amax, reverse ? 1 : n);
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        float at = reverse ? 1 - n : n;
        set(amin, at);
        set(amax, at);
        handle->SetAnchors(amin, amax);
    }
}

// The handle's anchors are fractions of its parent's rectangle, so measuring the pointer in that
// same rectangle puts the handle under it. The fill's parent and then the slider's own rectangle
// stand in when there is none.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect_.Get(); h && h->parent()) {
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    }
    if (RectTransform* f = fillRect_.Get(); f && f->parent()) {
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    }
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* rt = ClickRect();
    if (!rt) return;
    Canvas* canvas = Canvas::Of(gameObject());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, data.position, canvas ? canvas->eventCamera() : nullptr,
                                                                 local))
        return;
    Rect r = rt->rect();
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // The rectangle's origin is subtracted because local is relative to the pivot: with r.x -100,
    // width 200 and local.x -50, t is 0.25, or 0.75 once reversed.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable() || data.button != InputButton::Left) return;
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    // Tested on every event, so a slider made non-interactable during a drag stops following the
    // pointer.
    if (!IsInteractable() || data.button != InputButton::Left) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::VisitProperties(PropertyVisitor& v) {
    VisitSelectable(v);
    v.Field("minValue", minValue_);
    v.Field("maxValue", maxValue_);
    v.Field("wholeNumbers", wholeNumbers_);
    v.Field("value", value_);
    v.Enum("direction", direction_);
}

void Slider::OnPropertiesChanged() {
    // Waits until all fields are read, because the value can only be clamped against the final
    // limits. onValueChanged does not run.
    value_ = Clamped(value_);
    UpdateVisuals();
}

}  // namespace Engine
