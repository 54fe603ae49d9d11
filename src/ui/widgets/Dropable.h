#pragma once
// A drop target for Dragable items: dropPoint is where an accepted item goes (the owner's
// finish callback puts it there), candrop switches the target on and off.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Norvane {

class Dropable : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> dropPoint;
    bool candrop = true;

    // Whether the target accepts a drop now; the position is not used.
    bool CanDrop(Engine::Vector2 /*worldPosition*/) const { return candrop; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
