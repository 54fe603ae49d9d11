#pragma once
// A button: a click (or a submit while selected) on an interactable button calls onClick.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    // Clicks it as a player would have, when it is interactable.
    void Press();
};

}  // namespace Engine
