#include "storymodes/deepdiving/DeepDrivingRolesView.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void DeepDrivingRolesView::Awake() {
    // What the template holds; nothing is made, since nothing uses the parts.
    Engine::GameObject* go = gameObject();
    camera = PanelParts::Find<Engine::Camera>(go, "camera");
    main = PanelParts::Find<Engine::GameObject>(go, "main");
    for (int i = 0; i < kRoles; ++i)
        roles[static_cast<std::size_t>(i)] = PanelParts::Find<Engine::SpriteRenderer>(go, "role" + std::to_string(i + 1));
    select = PanelParts::Find<Engine::GameObject>(go, "select");
}

}  // namespace Norvane
