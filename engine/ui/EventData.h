#pragma once
// What the event system hands to event handlers.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {

// One object under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0;
    int index = 0;          // position in the list of hits, nearest first
    int depth = 0;          // drawing order inside the canvas (higher on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject.Get() != nullptr; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // Marks the event as handled.
    void Use() { used = true; }
    bool used = false;
    Ref<GameObject> selectedObject;
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels, this frame
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;  // the top object under the pointer now
    RaycastResult pointerPressRaycast;    // the top object when the press began
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;  // the top object at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the object that would receive the drag
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is over, each entered
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine
