/*
 * Adds a small turn to the object's local rotation each frame, scaled by the frame's length so
 * that the speed is the same at any frame rate.
 */
#include "bonds/effects/SimpleCameraRotator.h"

#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Norvane {

void SimpleCameraRotator::Update() {
    Engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        Engine::Quaternion::AngleAxis(Engine::Time::deltaTime() * rotationSpeed, Engine::Vector3::up()));
}

void SimpleCameraRotator::VisitProperties(Engine::PropertyVisitor& v) { v.Field("rotationSpeed", rotationSpeed); }

}  // namespace Norvane
