#pragma once
// A tracked surface of the figure camera's set: rays meet it through the collider on its object,
// and `display` (its child "display", taken when the component wakes) is the placement marker
// that shows where the screen centre meets the surface.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Norvane {

class ModelCameraPlaneTemple : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelCameraPlaneTemple";

    Engine::Ref<Engine::GameObject> display;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
