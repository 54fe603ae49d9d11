#include "storymodes/deepdiving/DeepDrivingRolesView.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Norvane {

namespace {

// What the template holds at the path; nothing is made, since nothing uses the parts.
template <class T>
T* Part(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* go = Engine::FindChild(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void DeepDrivingRolesView::Awake() {
    Engine::GameObject* go = gameObject();
    camera = Part<Engine::Camera>(go, "camera");
    main = Engine::FindChild(go, "main");
    for (int i = 0; i < kRoles; ++i)
        roles[static_cast<std::size_t>(i)] = Part<Engine::SpriteRenderer>(go, "role" + std::to_string(i + 1));
    select = Engine::FindChild(go, "select");
}

}  // namespace Norvane
