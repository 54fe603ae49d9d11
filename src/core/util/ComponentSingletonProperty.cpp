#include "core/util/ComponentSingletonProperty.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Norvane {

namespace detail {

std::string ShortTypeName(std::string_view signature) {
    // "... [with T = Norvane::TimeManager]" (or "; ..." after it for further parameters)
    std::size_t at = signature.find("T = ");
    if (at == std::string_view::npos) return "GameObject";
    std::string_view name = signature.substr(at + 4);
    std::size_t end = name.find_first_of(";]");
    if (end != std::string_view::npos) name = name.substr(0, end);
    // Drop the namespaces, but not those inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return std::string(name.substr(start));
}

}  // namespace detail

Engine::Component* ComponentSingletonCreator::FindActive(const std::function<bool(Engine::Component*)>& match) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) return nullptr;
    for (std::size_t s = 0; s < runtime->sceneCount(); ++s) {
        Engine::Scene* scene = runtime->GetScene(s);
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (!root || root->IsDestroying()) continue;
            for (Engine::Component* c : root->GetComponentsInChildren<Engine::Component>(false)) {
                if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
                if (match(c)) return c;
            }
        }
    }
    return nullptr;
}

Engine::GameObject* ComponentSingletonCreator::CreatePersistentObject(const std::string& name) {
    if (!Engine::Runtime::Current()) {
        Engine::Log::Error("ComponentSingleton: no runtime to make {} in", name);
        return nullptr;
    }
    // A screen that asks for a manager while the world comes down (a list refilled as it is
    // switched off) gets none: a new one would only be torn down with the rest.
    if (Engine::Runtime::Current()->shuttingDown()) return nullptr;
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (go) Engine::DontDestroyOnLoad(go);
    return go;
}

}  // namespace Norvane
