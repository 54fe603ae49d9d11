/*
 * Turns touches into rotation of the figure's parent and zoom and pan of the camera, then eases
 * the camera back to rest. Update picks one of two modes per frame: ReadTouches while
 * backScaleSpeed and backPosSpeed are both zero, SpringBack otherwise. ReadTouches starts a
 * spring-back by setting those speeds and SpringBack ends it by zeroing them, so the two fields
 * are the whole mode switch. Gestures are measured from stored start values, not from the previous
 * frame.
 */
#include "bonds/figures/ModelCameraController.h"

#include "bonds/figures/ModelDetailPanel.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

// Moves `current` by `step` towards `target`, stopping there.
float StepTowards(float current, float target, float step) {
    // With current 50, target 60 and step 15, next is 65, past the target, so 60 itself comes
    // back. A step of 0 leaves current unchanged.
    const float next = current + step;
    if ((step > 0 && next > target) || (step < 0 && next < target)) return target;
    return next;
}

bool Moved(const Engine::Touch& touch) { return touch.phase == Engine::TouchPhase::Moved; }

}  // namespace

void ModelCameraController::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("rotate_transform", rotatePath_);
    v.Field("model_parent", modelParentPath_);
    v.Field("camera_transform", cameraPath_);
    v.Field("rotateFactor", rotateFactor);
    v.Field("limitScale", limitScale);
    v.Field("minScale", minScale);
    v.Field("maxScale", maxScale);
    v.Field("staticPos", staticPos);
    v.Field("minPos", minPos);
    v.Field("maxPos", maxPos);
    v.Field("backTime", backTime);
    v.Field("moveFactor", moveFactor);
    v.Field("staticScale", staticScale);
    v.Field("rotateOffset", rotateOffset);
}

void ModelCameraController::Awake() { Resolve(); }

// cameraPath_ is used twice, since the transform is panned and the Camera component on the same
// node is zoomed. A changed path takes effect only when this runs again.
void ModelCameraController::Resolve() {
    Engine::GameObject* root = gameObject();
    rotate_ = PanelParts::Get<Engine::Transform>(root, rotatePath_);
    modelParent_ = PanelParts::Get<Engine::Transform>(root, modelParentPath_);
    cameraTransform_ = PanelParts::Get<Engine::Transform>(root, cameraPath_);
    camera_ = PanelParts::Get<Engine::Camera>(root, cameraPath_);
}

Engine::Transform* ModelCameraController::rotateTransform() const { return rotate_.Get(); }
Engine::Transform* ModelCameraController::modelParent() const { return modelParent_.Get(); }
Engine::Transform* ModelCameraController::cameraTransform() const { return cameraTransform_.Get(); }
Engine::Camera* ModelCameraController::camera() const { return camera_.Get(); }

bool ModelCameraController::springingBack() const { return backScaleSpeed != 0 || backPosSpeed != Engine::Vector3{}; }

void ModelCameraController::Update() {
    // The lookup repeats every frame until the panel exists, then stops.
    if (!panelLooked_) {
        panel_ = UIMgr::GetPanel<ModelDetailPanel>();
        panelLooked_ = panel_ != nullptr;
    }
    ModelDetailPanel* panel = panel_.Get();
    if (!panel || !panel->IsTop()) return;
    // The mode is chosen once per frame, so speeds set by ReadTouches start to act on the next
    // Update.
    if (!springingBack())
        ReadTouches();
    else
        SpringBack(Engine::Time::deltaTime());
}

void ModelCameraController::ReadTouches() {
    Engine::Camera* cam = camera_.Get();
    Engine::Transform* camT = cameraTransform_.Get();
    const int count = Engine::Input::touchCount();
    if (count <= 1) {
        // A rest time of 0 or less springs back in the next frame.
        const float time = std::max(backTime, Engine::Mathf::Epsilon);
        // A field of view of 45 with limitScale 60 and backTime 0.3 gives 50 degrees per second.
        // Values at or above limitScale start no zoom back, so this speed is never negative.
        if (cam && cam->fieldOfView() < limitScale) backScaleSpeed = (limitScale - cam->fieldOfView()) / time;
        // Dividing the whole offset by one time gives each axis its own signed speed, so the three
        // axes arrive together.
        if (camT && camT->localPosition() != staticPos) backPosSpeed = (staticPos - camT->localPosition()) / time;
    }
    if (count == 1) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        Engine::Transform* parent = modelParent_.Get();
        // The start values are taken again when a finger lands or when two fingers become one.
        // Without the second case the remaining finger would be measured from an old start point
        // and the figure would jump.
        if (touch.phase == Engine::TouchPhase::Began || !isSingleFinger) {
            startTouchPosition = touch.position;
            if (parent) startModelRotation = parent->localEulerAngles();
        }
        // The yaw is start plus total drag: 100 pixels towards smaller x at rotateFactor 0.2 adds
        // 20 degrees. The x and z angles keep their start values.
        if (Moved(touch) && parent)
            parent->SetLocalEulerAngles({startModelRotation.x,
                                         startModelRotation.y + (startTouchPosition.x - touch.position.x) * rotateFactor,
                                         startModelRotation.z});
        isSingleFinger = true;
    } else if (count >= 2) {
        const Engine::Touch first = Engine::Input::GetTouch(0);
        const Engine::Touch second = Engine::Input::GetTouch(1);
        // A pinch takes its start points and startScale when it follows a one-finger frame, or
        // while both stored points are still at their initial zero.
        if (isSingleFinger || (multiTouchPosition_1 == Engine::Vector2{} && multiTouchPosition_2 == Engine::Vector2{})) {
            multiTouchPosition_1 = first.position;
            multiTouchPosition_2 = second.position;
            if (cam) startScale = cam->fieldOfView();
        }
        if (Moved(first) || Moved(second)) {
            // Only a fifth of the change in finger distance counts. From startScale 60, doubling
            // the distance gives 60 / (1/5 + 1) = 50. The ratio cannot fall below 0, so the
            // divisor stays at 0.8 or more.
            const float d0 = Engine::Vector2::Distance(multiTouchPosition_1, multiTouchPosition_2);
            const float d1 = Engine::Vector2::Distance(first.position, second.position);
            // Start points that coincide give no ratio: the zoom stays where it is.
            if (cam && d0 > 0)
                cam->SetFieldOfView(std::min(std::max(startScale / ((d1 / d0 - 1) / 5 + 1), minScale), maxScale));
            // The offset is start midpoint minus current midpoint. With o.x = 35 the pan is 35 /
            // 350 = 0.1, and the camera goes to staticPos.x - 0.1 if the limits allow it; on y the
            // second minus turns the sign round. Starting from staticPos each time keeps the pan
            // from adding up over frames.
            const Engine::Vector2 o = ((multiTouchPosition_1 + multiTouchPosition_2) - (first.position + second.position)) / 2.0f;
            if (camT)
                camT->SetLocalPosition(staticPos - Engine::Vector3{Engine::Mathf::Clamp(o.x / kPanPixelsX, minPos.x, maxPos.x),
                                                                   -Engine::Mathf::Clamp(o.y / kPanPixelsY, minPos.y, maxPos.y), 0});
        }
        isSingleFinger = false;
    }
}

// Zoom and pan finish independently. The else branches also clear a speed whose camera or
// transform is gone; otherwise springingBack would stay true and touches would never be read
// again.
void ModelCameraController::SpringBack(float dt) {
    if (Engine::Camera* cam = camera_.Get(); cam && backScaleSpeed != 0) {
        cam->SetFieldOfView(StepTowards(cam->fieldOfView(), limitScale, dt * backScaleSpeed));
        // StepTowards returns the target itself on arrival, which is why a plain equality test can
        // end the movement.
        if (cam->fieldOfView() == limitScale) backScaleSpeed = 0;
    } else {
        backScaleSpeed = 0;
    }
    if (Engine::Transform* camT = cameraTransform_.Get(); camT && backPosSpeed != Engine::Vector3{}) {
        const Engine::Vector3 p = camT->localPosition();
        camT->SetLocalPosition({StepTowards(p.x, staticPos.x, dt * backPosSpeed.x), StepTowards(p.y, staticPos.y, dt * backPosSpeed.y),
                                StepTowards(p.z, staticPos.z, dt * backPosSpeed.z)});
        if (camT->localPosition() == staticPos) backPosSpeed = {};
    } else {
        backPosSpeed = {};
    }
}

}  // namespace Norvane
