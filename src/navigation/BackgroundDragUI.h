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
// The rooms (BackgroundDragUI.Camera.cpp) centre an object on the screen and zoom the scene camera
// onto one: each move takes kMoveSeconds of game time and then calls back. LocatedPosition moves
// the picture so that the target's x comes to the screen's centre, within the range;
// ZoomToTargetArea brings the camera over the target at zoomSize (a second zoom without a
// recovery zooms back out instead); RecoveryCameraArea returns to the size and the camera position
// from before the zoom. Without a picture or a camera the callback runs at once.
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
    static constexpr float kMoveSeconds = 0.5f;
    float zoomSize = 3;  // template value: the camera's orthographic size when zoomed in
    void LocatedPosition(Engine::Transform* target, std::function<void()> callback);
    void ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback);
    void RecoveryCameraArea(std::function<void()> callback);
    bool zoomed() const { return zoomed_; }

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
    void MoveCamera(Engine::Vector3 position, float size, std::function<void()> callback);

    bool zoomed_ = false;
    Engine::Vector3 beforeZoom_{};
    float defaultSize_ = 0;
    Engine::Ref<Engine::RectTransform> rt_;
    Engine::Ref<Engine::Camera> mainCamera_;
};

}  // namespace Norvane
