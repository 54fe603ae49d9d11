#include "storymodes/deepdiving/ChapterBgBallController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ChapterBgBallController::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    if (Engine::GameObject* point = PanelParts::Find<Engine::GameObject>(root, "forceCamera")) {
        cameraTransform = point->transform();
        // The template's camera only marks where the sphere is seen from.
        if (auto* camera = point->GetComponent<Engine::Camera>()) {
            camera->SetEnabled(false);
            Engine::Destroy(camera);
        }
    }
    renderer = root->GetComponentInChildren<Engine::MeshRenderer>();
    // Its own material: the locked chapter's sphere is painted without touching the others.
    if (Engine::MeshRenderer* mesh = renderer.Get()) mesh->material();
}

}  // namespace Norvane
