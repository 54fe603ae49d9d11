/*
 * Reacts to collisions handed over by TestPhysics::ReportCollision; cps may be empty, and the
 * bullet is then still destroyed.
 */
#include "devtools/framework/testobjects/ControlParticlesSpawner.h"

#include "devtools/framework/testobjects/TestParticleSystem.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"

namespace Norvane {

void ControlParticlesSpawner::VisitProperties(Engine::PropertyVisitor& v) { v.Field("bulletTag", bulletTag); }

void ControlParticlesSpawner::OnCollisionEnter(Engine::GameObject* other) {
    if (!other || !other->CompareTag(bulletTag)) return;
    // Read before Destroy, while the object is certainly there; Emit records the position, so
    // SetPosition comes before it.
    const Engine::Vector3 where = other->transform()->position();
    Engine::Destroy(other);
    if (TestParticleSystem* particles = cps.Get()) {
        particles->transform()->SetPosition(where);
        particles->Emit(1);
    }
}

}  // namespace Norvane
