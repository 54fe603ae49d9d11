/*
 * Moves and zooms the room camera with tweens and reports back when the movement ends. The public
 * calls work out a target position and size and hand them to MoveCamera; without a camera, a
 * needed target or a zoom to undo, they call back at once so that a waiting caller goes on.
 * Zooming stores the camera's position and size, which recovery restores.
 */
#include "rooms/BackgroundDragUI.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Norvane {

void BackgroundDragUI::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("rangeX", rangeX);
    v.Field("zoomSize", zoomSize);
}

void BackgroundDragUI::MoveCamera(Engine::Vector3 position, float size, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        if (callback) callback();
        return;
    }
    Engine::Ref<Engine::Camera> held(camera);
    Engine::Tweens::To([held] { return held ? held->orthographicSize() : 0.0f; },
                       [held](float s) {
                           if (held) held->SetOrthographicSize(s);
                       },
                       size, kMoveSeconds)
        .SetTarget(camera);
    // The callback hangs on the position tween alone. Both tweens last kMoveSeconds, so one
    // completion stands for both.
    Engine::Tweens::Move(camera->transform(), position, kMoveSeconds)
        .SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void BackgroundDragUI::LocatedPosition(Engine::Transform* target, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera || !target) {
        if (callback) callback();
        return;
    }
    Engine::Vector3 at = camera->transform()->position();
    // The range may be given in either order, since clamp needs its lower bound first: with {5,
    // -5} a target at x 8 gives 5. The camera's y and z stay as they are.
    at.x = std::clamp(target->position().x, std::min(rangeX.x, rangeX.y), std::max(rangeX.x, rangeX.y));
    MoveCamera(at, camera->orthographicSize(), std::move(callback));
}

void BackgroundDragUI::ZoomToTargetArea(Engine::Transform* target, std::function<void()> callback) {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera || !target) {
        if (callback) callback();
        return;
    }
    if (zoomed_) {  // a second zoom without a recovery zooms back out
        RecoveryCameraArea(std::move(callback));
        return;
    }
    zoomed_ = true;
    // Saved before the tweens start changing the camera; recovery depends on these two values.
    beforeZoom_ = camera->transform()->position();
    defaultSize_ = camera->orthographicSize();
    Engine::Vector3 at = target->position();
    // Keeps the camera's own depth; taking the target's z would move it into the target's plane.
    at.z = beforeZoom_.z;
    MoveCamera(at, zoomSize, std::move(callback));
}

void BackgroundDragUI::RecoveryCameraArea(std::function<void()> callback) {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera || !zoomed_) {
        if (callback) callback();
        return;
    }
    zoomed_ = false;
    MoveCamera(beforeZoom_, defaultSize_, std::move(callback));
}

}  // namespace Norvane
