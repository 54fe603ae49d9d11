#pragma once
// Carried by a tip that a long press shows: the tip hides itself in the frame the primary
// pointer is lifted, wherever on the screen. Declaring the pointer-up kind only makes the
// object a pointer-up target.
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Norvane {

class LongPressHideHelp : public Engine::Component, public Engine::IPointerUpHandler {
public:
    void OnPointerUp(Engine::PointerEventData&) override {}

protected:
    void Update() override;
};

}  // namespace Norvane
