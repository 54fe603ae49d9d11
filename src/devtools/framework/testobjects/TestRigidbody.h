#pragma once
// A rigid body of the shooting test scene: this engine simulates no physics, so a push is a
// recorded force that tests read.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Norvane {

class TestRigidbody : public Engine::Component {
public:
    void AddForce(Engine::Vector3 force) { forces_.push_back(force); }
    const std::vector<Engine::Vector3>& Forces() const { return forces_; }

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    std::vector<Engine::Vector3> forces_;
};

}  // namespace Norvane
