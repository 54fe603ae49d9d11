#pragma once
// One slot of the figure shelf in the scene "Lead": the figure id it shows (a scene value) and its
// parts, found by name under the slot: "name" (the name plate), "model" (the figure on the
// shelf), "locked" (shown while the figure is not owned), "hint" (new figure or server badge) and
// "action" (the figure's action is unlocked). The shelf hands it a screen button that follows the
// figure on screen, once per frame after the other per-frame steps.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
class Button;
class Camera;
class GameObject;
}  // namespace Engine

namespace SprotoType {
class GarageKitData;
}

namespace Norvane {

struct GarageKit;

class ModelItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "ModelItemView";

    int id = 0;
    Engine::Ref<Engine::GameObject> nameRenderer, model, locked, hint, action;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Camera> camera;
    const GarageKit* data = nullptr;
    std::shared_ptr<SprotoType::GarageKitData> info;

    // Fills the slot from the catalogue and the figure service; a slot whose id has no row is
    // switched off.
    void Init(Engine::Camera* shelfCamera);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    void LateUpdate() override;

private:
    void BindParts();
};

}  // namespace Norvane
