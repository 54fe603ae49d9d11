/*
 * Resolves the template paths of a dream scene into object and component references when the scene
 * wakes.
 */
#include "story/eds/DialogueScene.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"

namespace Norvane {

void DialogueScene::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("character", characterPath_);
    v.Field("animator", animatorPath_);
    v.Field("sceneCamera", cameraPath_);
}

void DialogueScene::Awake() {
    // Looks below this object first and below the root of the tree second, so a nearby match wins
    // over one elsewhere. An empty path or no match gives null.
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        if (!t) t = transform()->root()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (!character) character = find(characterPath_);
    // The path names the object that carries the animator, so the component is fetched in a second
    // step. References that are already set are left alone.
    if (!animator)
        if (Engine::GameObject* go = find(animatorPath_)) animator = go->GetComponent<Engine::Animator>();
    if (!sceneCamera)
        if (Engine::GameObject* go = find(cameraPath_)) sceneCamera = go->GetComponent<Engine::Camera>();
}

}  // namespace Norvane
