#pragma once
// The drag area of a wide background picture (the big map, the map scenes, the rooms): the
// player drags the picture sideways within its width and a flick carries on with inertia. It
// sits on the picture's own rectangle.
//
//   rangeX     half the travel, each frame imageSize.x / 2 - 375 (375: half the 750-unit screen);
//              negative for a picture narrower than the screen, which then never moves
//   canDrag    false: the drag gestures are ignored (a map scene's background stays put)
//   ondrag     called with the camera and the picture's rectangle once when the area starts and
//              after every move of the picture, by the finger or by the inertia
//
// A move by dx puts the picture at (clamp(x + dx, -rangeX, rangeX), 0). The end of a drag leaves
// the last event's horizontal delta as inertia, moved every frame and then lerped towards 0 at
// `speed` per second until it falls below 0.01.
//
// Moves are ignored while the picture is paused: while zoomed in and while centring.
//
// The rooms (BackgroundDragUI.Camera.cpp) centre an object and zoom the orthographic scene
// camera; every tween takes `duration` seconds and then calls back. LocatedPosition slides the
// picture to x = -(the target's local x) within the range (without ondrag). ZoomToTargetArea
// counts its calls in `state`: an even count zooms in (camera size to minOrthographicSize, the
// camera over the target's x and raised or lowered by the target's viewport height, at most
// default - min, the height kept inside the background while the size changes), an odd one zooms
// back out to defaultOrthographicSize and the position from before the zoom. RecoveryCameraArea
// zooms out from any state and sets the count back to 0. Without a camera the callback runs at
// once.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Norvane {

class BackgroundDragUI : public Engine::Component,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "BackgroundDragUI";
    static constexpr float HalfScreenWidth = 375;
    static constexpr float InertiaFloor = 0.01f;
    static void RegisterType();

    using DragCallback = std::function<void(Engine::Camera* camera, Engine::RectTransform* picture)>;

    // Template values.
    Engine::Vector2 imageSize;
    bool canDrag = true;
    float speed = 8;

    float rangeX = 0;
    Engine::Vector2 beginDragPos;
    float dragIneria = 0;
    DragCallback ondrag;

    // The scene camera: the one set, else the scene's main camera (kept once found).
    Engine::Camera* mainCamera();
    void SetMainCamera(Engine::Camera* camera);
    Engine::RectTransform* rt() const;

    // Moves the picture by dx within the range (see above).
    void DragRangeLimit(float dx);

    // ---- the rooms' centring and zoom ----
    float minOrthographicSize = 2.5f;     // template value: the camera size when zoomed in
    float defaultOrthographicSize = 5;    // template value: the normal camera size
    float duration = 1;                   // template value: seconds of each zoom and centring
    bool _PauseDrag = false;
    int state = 0;                        // calls of ZoomToTargetArea; odd while zoomed in
    Engine::Vector3 cameraOldPos{102, 0, 0};
    void LocatedPosition(Engine::Transform* target, std::function<void()> callback);
    void ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback);
    void RecoveryCameraArea(std::function<void()> callback);
    bool zoomed() const { return state % 2 != 0; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateRange();
    void TweenSize(Engine::Camera* camera, float size);
    Engine::Ref<Engine::RectTransform> rt_;
    Engine::Ref<Engine::Camera> mainCamera_;
};

}  // namespace Norvane
