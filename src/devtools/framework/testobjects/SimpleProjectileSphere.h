#pragma once
// A projectile of the shooting test scene: when it starts it pushes its rigid body once with
// `force` along its forward axis, and it is destroyed 2.5 seconds after it was made (a copy made
// during an update starts in the next frame; the lifetime counts from the making).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Norvane {

class TestRigidbody;

class SimpleProjectileSphere : public Engine::Component {
public:
    static constexpr double kLifetime = 2.5;

    float force = 0;

    TestRigidbody* rb() const { return rb_.Get(); }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<TestRigidbody> rb_;
    double madeAt_ = 0;
};

}  // namespace Norvane
