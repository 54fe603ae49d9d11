#pragma once
// Marks the collider object of a figure placed by a figure camera: a ray that meets an object
// carrying it is a touch on the figure.
#include "engine/Component.h"

namespace Norvane {

class ModelCameraModelController : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelCameraModelController";

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
