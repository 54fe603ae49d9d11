/*
 * Finds the shelf object among the loaded scenes and collects its camera, section points and
 * figure slots. ModelsPanel calls FindInLoadedScenes first and then Bind, before it reads any of
 * these parts.
 */
#include "bonds/figures/ModelView.h"

#include "bonds/figures/ModelItemView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

ModelView* ModelView::FindInLoadedScenes() {
    for (std::size_t s = 0; s < Engine::SceneManager::sceneCount(); ++s) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(s);
        if (!scene) continue;
        // The first root with this name settles the search; later scenes are not looked at.
        if (Engine::GameObject* root = scene->FindRoot(kObjectName)) return root->GetComponent<ModelView>();
    }
    return nullptr;
}

void ModelView::Bind() {
    Engine::GameObject* root = gameObject();
    // Each part is searched for only while it is still empty, so a repeated call adds no
    // duplicates and tries again for a part that was not found.
    if (!camera)
        if (Engine::GameObject* cam = PanelParts::Find<Engine::GameObject>(root, "camera")) camera = cam->GetComponent<Engine::Camera>();
    if (cameraPositions.empty())
        if (Engine::GameObject* points = PanelParts::Find<Engine::GameObject>(root, "cameraPositions"))
            for (std::size_t i = 0; i < points->childCount(); ++i) cameraPositions.emplace_back(points->GetChild(i)->transform());
    if (models.empty())
        if (Engine::GameObject* slots = PanelParts::Find<Engine::GameObject>(root, "models"))
            for (ModelItemView* slot : slots->GetComponentsInChildren<ModelItemView>(true)) models.emplace_back(slot);
}

}  // namespace Norvane
