/*
 * Runs a small state machine over the touch count, with `type` as its state. Step picks the
 * transition, and the private methods read the touches, update the public fields and then raise
 * their event. The start methods set `type` themselves, and only after their range test passes, so
 * a refused start is tried again on the next step. The end methods leave `type` alone; it changes
 * through the start that follows or through the reset at zero touches.
 */
#include "ui/widgets/FingerController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/QUIManager.h"

namespace Norvane {
namespace {

Engine::Vector2 TouchAt(int index) { return Engine::Input::GetTouch(index).position; }

}  // namespace

void FingerController::RegisterType() { Engine::ComponentTypes::AddIfMissing<FingerController>(TypeName); }

void FingerController::Step() {
    if (!enable) return;
    // Repeated until it succeeds. If the transform is not a RectTransform, range stays null and no
    // gesture can start.
    if (!range.Get()) range = dynamic_cast<Engine::RectTransform*>(transform());
    const int n = Engine::Input::touchCount();
    if (n == 2) {
        if (type == FingerControllerType::None) {
            OnDrag2FingerStart();
        } else if (type == FingerControllerType::Drag) {
            OnDragEnd();
            OnDrag2FingerStart();
        } else {
            OnDrag2Finger();
        }
    } else if (n == 1) {
        if (type == FingerControllerType::None) {
            OnDragStart();
        } else if (type == FingerControllerType::Drag) {
            OnDrag();
        } else {
            OnDrag2FingerEnd();
            OnDragStart();
        }
    } else if (n == 0) {
        if (type == FingerControllerType::Drag) OnDragEnd();
        else if (type == FingerControllerType::Drag2Finger) OnDrag2FingerEnd();
        // Reset after the end event, so its listeners can still read which gesture ended.
        type = FingerControllerType::None;
    }
    lastTouchCount = n;
}

bool FingerController::InRange(Engine::Vector2 screen) const {
    const Engine::RectTransform* rect = range.Get();
    if (!rect) return false;
    const QUIManager* ui = QUIManager::TryInstance();
    // Without a UI manager the test still runs, with a null camera.
    const Engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

void FingerController::OnDragStart() {
    if (Engine::Input::touchCount() < 1) return;
    const Engine::Vector2 p = TouchAt(0);
    if (!InRange(p)) return;
    type = FingerControllerType::Drag;
    // The last position is set too, so that the first speed is measured from this start and not
    // from the previous drag. dragSpeed itself keeps its old value until the first drag step.
    dragStartPosition = dragCurrentPosition = dragLastPosition = p;
    onDragStart.Invoke(this);
}

void FingerController::OnDrag() {
    if (Engine::Input::touchCount() < 1) return;
    dragCurrentPosition = TouchAt(0);
    // A frame of no duration has no speed of its own: the last one stands.
    const float dt = Engine::Time::deltaTime();
    // Moving from x 250 to 260 in 0.02 s gives 500 pixels per second.
    if (dt > 0) dragSpeed = (dragCurrentPosition - dragLastPosition) / dt;
    // Advanced even in a frame of no duration, so that movement is not added to the next frame's
    // speed.
    dragLastPosition = dragCurrentPosition;
    onDrag.Invoke(this);
}

void FingerController::OnDragEnd() {
    // Listeners run before the positions are cleared, because dragOffset() is zero afterwards.
    onDragEnd.Invoke(this);
    dragStartPosition = dragCurrentPosition = Engine::Vector2::zero();
}

void FingerController::OnDrag2FingerStart() {
    if (Engine::Input::touchCount() < 2) return;
    const Engine::Vector2 a = TouchAt(0), b = TouchAt(1);
    if (!InRange(a) || !InRange(b)) return;
    type = FingerControllerType::Drag2Finger;
    drag2FingeStartPosition_1 = drag2FingeCurrentPosition_1 = a;
    drag2FingeStartPosition_2 = drag2FingeCurrentPosition_2 = b;
    // Equal distances make the pinch ratio start at 1.
    startDistance = currentDistance = Engine::Vector2::Distance(a, b);
    onDrag2FingerStart.Invoke(this);
}

void FingerController::OnDrag2Finger() {
    if (Engine::Input::touchCount() < 2) return;
    drag2FingeCurrentPosition_1 = TouchAt(0);
    drag2FingeCurrentPosition_2 = TouchAt(1);
    currentDistance = Engine::Vector2::Distance(drag2FingeCurrentPosition_1, drag2FingeCurrentPosition_2);
    onDrag2Finger.Invoke(this);
}

void FingerController::OnDrag2FingerEnd() {
    onDrag2FingerEnd.Invoke(this);
    drag2FingeStartPosition_1 = drag2FingeStartPosition_2 = Engine::Vector2::zero();
    drag2FingeCurrentPosition_1 = drag2FingeCurrentPosition_2 = Engine::Vector2::zero();
    // A zero startDistance cannot be divided by, so the ratio has to be read before or during the
    // end event.
    startDistance = currentDistance = 0;
}

}  // namespace Norvane
