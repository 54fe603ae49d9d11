#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider. The value is kept within the range and, with wholeNumbers, rounded. onValueChanged
// runs when the value changes (not for SetValueWithoutNotify). The fill rectangle stretches to
// the value and the handle sits at it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    // 0..1 over the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    // Moves the value to where the pointer is along the slider.
    void UpdateDrag(const PointerEventData& data);
    void Set(float v, bool notify);
    void UpdateVisuals();

private:
    float Clamped(float v) const;
    RectTransform* ClickRect() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace Engine
