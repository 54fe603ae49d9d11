/*
 * Awake notes the time of making, and Start pushes the body and schedules the destruction from
 * what is left of the lifetime.
 */
#include "devtools/framework/testobjects/SimpleProjectileSphere.h"

#include "devtools/framework/testobjects/TestRigidbody.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Norvane {

void SimpleProjectileSphere::VisitProperties(Engine::PropertyVisitor& v) { v.Field("force", force); }

void SimpleProjectileSphere::Awake() { madeAt_ = Engine::Time::time(); }

void SimpleProjectileSphere::Start() {
    rb_ = GetComponent<TestRigidbody>();
    if (TestRigidbody* body = rb_.Get()) {
        body->AddForce(transform()->rotation() * Engine::Vector3::forward() * force);
    } else {
        Engine::Log::Warn("SimpleProjectileSphere '{}': no rigid body to push", name());
    }
    Engine::Ref<Engine::GameObject> self(gameObject());
    // Started 0.02 s after the making, it has 2.48 s left; a start later than the whole lifetime
    // gives 0, not a negative delay.
    const double left = std::max(0.0, kLifetime - (Engine::Time::time() - madeAt_));
    Engine::Delay(left, [self] {
        // Something else, such as a hit, may have destroyed the object first.
        if (Engine::GameObject* go = self.Get()) Engine::Destroy(go);
    }, Engine::DelayOptions().Target(this));
}

}  // namespace Norvane
