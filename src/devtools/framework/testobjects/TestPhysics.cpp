/*
 * Holds one shared State with the hit rule and the recorded rays, which all the static functions
 * use.
 */
#include "devtools/framework/testobjects/TestPhysics.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"

#include <utility>

namespace Norvane {
namespace {

struct State {
    TestPhysics::HitRule rule;
    std::vector<Engine::Ray> rays;
};

// Built on first use, so it is ready whichever static initialiser asks first.
State& S() {
    static State state;
    return state;
}

// A reset drops the rule and the rays together, so neither leaks into the next world.
[[maybe_unused]] const bool kReset = Engine::StaticState::Register([] { S() = State{}; });

}  // namespace

void TestPhysics::SetHitRule(HitRule rule) { S().rule = std::move(rule); }

bool TestPhysics::Raycast(const Engine::Ray& ray, Engine::Vector3& hitPoint) {
    S().rays.push_back(ray);
    // The ray is already recorded here, even if nothing can be hit. On a miss hitPoint is left
    // untouched.
    if (!S().rule) return false;
    std::optional<Engine::Vector3> hit = S().rule(ray);
    if (!hit) return false;
    hitPoint = *hit;
    return true;
}

const std::vector<Engine::Ray>& TestPhysics::Rays() { return S().rays; }

void TestPhysics::ReportCollision(Engine::GameObject* self, Engine::GameObject* other) {
    if (!self || !other) return;
    for (Engine::Component* c : self->GetComponents<Engine::Component>())
        if (auto* handler = dynamic_cast<ICollisionHandler*>(c)) handler->OnCollisionEnter(other);
}

}  // namespace Norvane
