#pragma once
// The drag area of a room: it carries the room camera across the background. The screens ask it
// to centre a target horizontally (clamped to the drag range), to zoom onto a target (every
// second call without a recovery zooms back out instead) and to recover the default zoom and
// the camera position from before the zoom; each call moves the camera over kMoveSeconds of game
// time and then calls back.
// Template values: "rangeX" ([min, max] of the camera's x), "zoomSize" (the orthographic size
// when zoomed in).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Norvane {

class BackgroundDragUI : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.BackgroundDragUI";
    static constexpr float kMoveSeconds = 0.5f;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Vector2 rangeX{-1000, 1000};
    float zoomSize = 3;

    void LocatedPosition(Engine::Transform* target, std::function<void()> callback);
    void ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback);
    void RecoveryCameraArea(std::function<void()> callback);
    bool zoomed() const { return zoomed_; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void MoveCamera(Engine::Vector3 position, float size, std::function<void()> callback);

    bool zoomed_ = false;
    Engine::Vector3 beforeZoom_{};
    float defaultSize_ = -1;
};

}  // namespace Norvane
