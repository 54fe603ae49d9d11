#pragma once
// Turns the touches on one screen area into a one-finger drag and a two-finger pinch, stepped
// once per frame. Gestures start only inside `range` (the own rectangle when none is set), so a
// finger that lands outside and slides in starts its drag where it enters; a drag may then leave
// the area. A second finger during a drag ends the drag and starts the pinch in the same frame;
// lifting one finger of a pinch ends it and starts a drag of the remaining finger. Three or
// more fingers change nothing. While disabled the state is frozen.
//
// The listeners get the controller and read its fields: dragOffset() and dragSpeed (pixels per
// second, kept after the drag ends for inertia), startDistance and currentDistance (the pinch
// ratio is currentDistance / startDistance). A frame of zero duration keeps the last speed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class RectTransform;
}

namespace Norvane {

enum class FingerControllerType { None = 0, Drag = 1, Drag2Finger = 2 };

class FingerController : public Engine::Component {
public:
    static constexpr const char* TypeName = "FingerController";
    // Makes the type known to the templates (each feature whose screens carry one calls it).
    static void RegisterType();

    bool enable = true;
    FingerControllerType type = FingerControllerType::None;
    int lastTouchCount = 0;
    Engine::Ref<Engine::RectTransform> range;

    Engine::Vector2 dragStartPosition;
    Engine::Vector2 dragCurrentPosition;
    Engine::Vector2 dragSpeed;
    Engine::Vector2 dragLastPosition;
    Engine::UiEvent<FingerController*> onDragStart, onDrag, onDragEnd;

    Engine::Vector2 drag2FingeStartPosition_1, drag2FingeStartPosition_2;
    Engine::Vector2 drag2FingeCurrentPosition_1, drag2FingeCurrentPosition_2;
    float startDistance = 0;
    float currentDistance = 0;
    Engine::UiEvent<FingerController*> onDrag2FingerStart, onDrag2Finger, onDrag2FingerEnd;

    Engine::Vector2 dragOffset() const { return dragCurrentPosition - dragStartPosition; }
    void SetEnable(bool on) { enable = on; }

    // One step over the current touches (the per-frame update calls it).
    void Step();

protected:
    void Update() override { Step(); }

private:
    bool InRange(Engine::Vector2 screen) const;
    void OnDragStart();
    void OnDrag();
    void OnDragEnd();
    void OnDrag2FingerStart();
    void OnDrag2Finger();
    void OnDrag2FingerEnd();
};

}  // namespace Norvane
