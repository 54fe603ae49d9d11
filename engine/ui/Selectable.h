#pragma once
// Base of the widgets a player presses (Button, Toggle, Slider, InputField, Dropdown). It is
// interactable only when its own switch and every canvas group above allow it, tracks whether
// the pointer is over it and down on it, selects itself when pressed, and tints its target
// graphic for the state it is in (normal, highlighted, pressed, selected, disabled).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
        Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
        Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
        Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch, enabled and active, and every canvas group above allows interaction.
    bool IsInteractable() const;

    // The graphic tinted by the transition; the graphic on the same object when not set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }

    State currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return false; }
    // Applies the tint of the current state.
    void Evaluate(bool instant = false);
    void VisitSelectable(PropertyVisitor& visitor);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace Engine
