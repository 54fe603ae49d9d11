/*
 * Turns a target transform from pointer drags. A press or StartDragModel raises IsDraging, release
 * or EndDragModel lowers it, and drag events count only in between. Both routes share that flag
 * and end in OnDrag.
 */
#include "figures/ChrTouchRotate.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/EventData.h"

namespace Norvane {

void ChrTouchRotate::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<ChrTouchRotate>(kTypeName);
}

void ChrTouchRotate::VisitProperties(Engine::PropertyVisitor& v) { v.Field("target", targetPath_); }

void ChrTouchRotate::Awake() {
    // A target that was set beforehand wins over the path from the template.
    if (target || targetPath_.empty()) return;
    Engine::Transform* root = transform()->root();
    if (Engine::Transform* t = root->Find(targetPath_)) target = t;
}

void ChrTouchRotate::OnPointerDown(Engine::PointerEventData&) { IsDraging = true; }
void ChrTouchRotate::OnPointerUp(Engine::PointerEventData&) { IsDraging = false; }

void ChrTouchRotate::OnDrag(Engine::PointerEventData& data) {
    if (!IsDraging) return;
    Engine::Transform* t = target.Get();
    if (!t) return;
    // Multiplying on the right turns about the model's own axis: a delta.x of 10 adds -10 degrees.
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::AngleAxis(-data.delta.x, Engine::Vector3::up()));
}

void ChrTouchRotate::StartDragModel(Engine::BaseEventData&) { IsDraging = true; }
void ChrTouchRotate::EndDragModel(Engine::BaseEventData&) { IsDraging = false; }

void ChrTouchRotate::DragModel(Engine::BaseEventData& data) {
    if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data)) OnDrag(*pointer);
}

}  // namespace Norvane
