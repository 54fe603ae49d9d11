/*
 * Runs a loop of rest and sweep beside a steady turn of the rings. Start looks up the parts and
 * the body's material once; Update counts curTime while isShine is off and moves offsetY while it
 * is on, then sets all three back for the next rest.
 */
#include "bonds/effects/Shield.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {
namespace {

// Multiplying on the right turns about the object's own axis, so a tilted ring keeps its tilt. A
// missing ring is skipped.
void Turn(Engine::GameObject* o, Engine::Vector3 axis, float degrees) {
    if (!o) return;
    Engine::Transform* t = o->transform();
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::AngleAxis(degrees, axis));
}

}  // namespace

void Shield::Start() {
    // A path left empty names no part.
    ShieldBody = bodyPath_.empty() ? nullptr : PanelParts::Find<Engine::GameObject>(this, bodyPath_);
    Ring1 = ring1Path_.empty() ? nullptr : PanelParts::Find<Engine::GameObject>(this, ring1Path_);
    Ring2 = ring2Path_.empty() ? nullptr : PanelParts::Find<Engine::GameObject>(this, ring2Path_);
    if (Engine::GameObject* body = ShieldBody.Get())
        if (auto* renderer = body->GetComponent<Engine::MeshRenderer>()) shieldMat_ = renderer->material();
}

void Shield::Update() {
    const float dt = Engine::Time::deltaTime();
    Turn(Ring1.Get(), Engine::Vector3::right(), dt * RotateSpeed);
    Turn(Ring2.Get(), Engine::Vector3::forward(), dt * RotateSpeed);
    if (isShine) {
        // A share of the remaining way, not of time: with ShineSpeed 5 it is 0.01, and offsetY
        // goes 1, 0.98, 0.9602. ShineSpeed must be above 0 for the sweep to end.
        const float t = std::clamp(ShineSpeed * 0.002f, 0.0f, 1.0f);
        offsetY += (-1 - offsetY) * t;
        // The material is the renderer's own; gone with its object, it is not touched.
        if (shieldMat_ && ShieldBody) shieldMat_->SetFloat(kOffsetProperty, offsetY);
        // The steps shrink as offsetY nears -1, so the end is set well before it.
        if (offsetY < -0.6f) {
            offsetY = 1;
            isShine = false;
            curTime = 0;
        }
    } else {
        curTime += dt;
        if (curTime >= ShieldOutShineTimeSpace) isShine = true;
    }
}

void Shield::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("ShieldBody", bodyPath_);
    v.Field("Ring1", ring1Path_);
    v.Field("Ring2", ring2Path_);
    v.Field("RotateSpeed", RotateSpeed);
    v.Field("ShieldOutShineTimeSpace", ShieldOutShineTimeSpace);
    v.Field("ShineSpeed", ShineSpeed);
}

}  // namespace Norvane
