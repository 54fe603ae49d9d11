#pragma once
// The UI event system: which object is under a screen point, which object is selected, and how
// a pointer's presses, moves and releases become events for the objects (see EventHandlers.h).
//
// Ray cast: every enabled graphic with raycastTarget, on an active object under an enabled
// canvas, whose canvas groups all block raycasts and whose rectangle contains the point. Hits
// are ordered nearest first: overlay canvases above camera canvases, then higher sorting layer
// value, then higher sorting order, then later in the hierarchy (a later sibling is on top).
// Below every canvas hit come the hits of the scene casters (SceneRaycaster: the colliders a
// camera with a PhysicsRaycaster sees), so a graphic over a scene object takes the tap.
// The content of a scroll view (ScrollRect) counts only inside its viewport: a row scrolled
// beyond it, which a phone's mask would cut off, is neither hit nor drawn there.
//
// A pointer, frame by frame (Input feeds it in the runtime's input phase):
//   press    enter (the objects newly under it), down (first handler upwards; the object that
//            took it, or else the first click handler upwards, is the press object), and the
//            drag object (first drag handler upwards) is told a drag may start
//   move     exit / enter as the object under it changes; once it has moved pixelDragThreshold
//            from the press: begin drag, then drag on every frame it moves. When the drag object
//            is not the press object, the press object gets its up and no click follows.
//   release  up to the press object; click when the release is over that same object (its
//            click handler upwards); otherwise, when dragging, drop on the first drop handler
//            upwards under the pointer; end drag; exit.
// Selection: a press away from the selected object deselects it; Selectables select themselves
// on press. The selected object gets update-selected every frame, and submit / cancel / move
// from the keys (Return, Escape, arrows).
#include "engine/Singleton.h"
#include "engine/ui/EventData.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class EventSystem : public Singleton<EventSystem> {
public:
    // Every object under the point, nearest first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The canvas graphics drawn over the object at the point, top first as RaycastAll orders
    // them, whether they take taps or not: enabled, on an active object under an enabled canvas,
    // and not made invisible (their colour's, tint's and groups' alphas all above 0). When the
    // object has no graphic there, everything drawn at the point.
    static std::vector<RaycastResult> DrawnOver(const GameObject& object, Vector2 screenPosition);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // True when the pointer (any pointer for -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The live event data of a pointer that is down, or null.
    const PointerEventData* pointerData(int pointerId) const;

    // ---- driven by Input, once per frame ----
    struct PointerFrame {
        int pointerId = 0;
        Vector2 position;
        bool pressed = false;   // went down this frame
        bool released = false;  // went up this frame
        Vector2 scrollDelta;
    };
    void ProcessPointer(const PointerFrame& frame);
    void ProcessScroll(Vector2 position, Vector2 delta);
    void ProcessSelection(bool submit, bool cancel, Vector2 move);
    // Drops every pointer and the selection without sending events.
    void Clear();

private:
    friend class Singleton<EventSystem>;
    EventSystem() = default;

    void Press(PointerEventData& data, GameObject* current);
    void Release(PointerEventData& data, GameObject* current);
    void Drag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    float dragThreshold_ = 10;
};

}  // namespace Engine
