#pragma once
// The hit effect of the shooting test scene: when its object starts touching an object tagged
// bulletTag ("SineBullet"), that object is destroyed, the particle system moves to where it was
// and emits one particle. Other objects change nothing.
#include "devtools/framework/testobjects/TestPhysics.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Norvane {

class TestParticleSystem;

class ControlParticlesSpawner : public Engine::Component, public ICollisionHandler {
public:
    Engine::Ref<TestParticleSystem> cps;
    std::string bulletTag = "SineBullet";

    void OnCollisionEnter(Engine::GameObject* other) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
