#pragma once
// A particle system of the shooting test scene: nothing is drawn here, so an emission is a
// recorded call (where and how many) that tests read.
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Norvane {

class TestParticleSystem : public Engine::Component {
public:
    struct Emission {
        Engine::Vector3 position;
        int count = 0;
    };
    // Emits at the object's position.
    void Emit(int count);
    const std::vector<Emission>& Emissions() const { return emissions_; }

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    std::vector<Emission> emissions_;
};

}  // namespace Norvane
