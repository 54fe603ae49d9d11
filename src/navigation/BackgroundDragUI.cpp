/*
 * Turns horizontal pointer movement into moves of the picture and lets them run on after release.
 * Dragging and inertia share DragRangeLimit, which applies the pause and the range and then
 * reports the move through ondrag. The end of a drag only stores the last delta; Update spends it
 * frame by frame. The range is recomputed first in each Update, so a new imageSize counts from the
 * next frame without a further call.
 */
#include "navigation/BackgroundDragUI.h"

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Norvane {

void BackgroundDragUI::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BackgroundDragUI>(kTypeName);
}

void BackgroundDragUI::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("imageSize", imageSize);
    visitor.Field("canDrag", canDrag);
    visitor.Field("speed", speed);
    visitor.Field("minOrthographicSize", minOrthographicSize);
    visitor.Field("defaultOrthographicSize", defaultOrthographicSize);
    visitor.Field("duration", duration);
}

void BackgroundDragUI::Awake() {
    rt_ = dynamic_cast<Engine::RectTransform*>(transform());
    UpdateRange();
}

void BackgroundDragUI::Start() {
    if (ondrag) ondrag(mainCamera(), rt());
}

Engine::Camera* BackgroundDragUI::mainCamera() {
    // The search is repeated on each call until a camera is found.
    if (!mainCamera_) mainCamera_ = Engine::Camera::main();
    return mainCamera_.Get();
}

void BackgroundDragUI::SetMainCamera(Engine::Camera* camera) { mainCamera_ = camera; }

Engine::RectTransform* BackgroundDragUI::rt() const { return rt_.Get(); }

// A width of 1500 gives 375, 750 gives 0 and 700 gives -25.
void BackgroundDragUI::UpdateRange() { rangeX = imageSize.x * 0.5f - HalfScreenWidth; }

void BackgroundDragUI::DragRangeLimit(float dx) {
    Engine::RectTransform* rect = rt_.Get();
    // A range of exactly 0 passes: the picture is held at x 0, but ondrag is still called.
    if (!rect || _PauseDrag || rangeX < 0) return;
    const float x = Engine::Mathf::Clamp(rect->anchoredPosition().x + dx, -rangeX, rangeX);
    rect->SetAnchoredPosition({x, 0});
    if (ondrag) ondrag(mainCamera(), rect);
}

void BackgroundDragUI::OnBeginDrag(Engine::PointerEventData& data) {
    if (!canDrag) return;
    beginDragPos = data.position;
}

void BackgroundDragUI::OnDrag(Engine::PointerEventData& data) {
    if (!canDrag) return;
    DragRangeLimit(data.delta.x);
}

void BackgroundDragUI::OnEndDrag(Engine::PointerEventData& data) {
    if (!canDrag) return;
    dragIneria = data.delta.x;
}

void BackgroundDragUI::Update() {
    UpdateRange();
    if (std::fabs(dragIneria) < InertiaFloor) {
        dragIneria = 0;
        return;
    }
    // While the picture is paused this moves nothing, yet the inertia below keeps fading, so a
    // flick does not resume at full strength later.
    DragRangeLimit(dragIneria);
    dragIneria = Engine::Mathf::Lerp(dragIneria, 0.0f, speed * Engine::Time::deltaTime());
    // The lerp only approaches 0, so small remainders are cut off here.
    if (std::fabs(dragIneria) < InertiaFloor) dragIneria = 0;
}

}  // namespace Norvane
