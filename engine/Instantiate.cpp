#include "engine/Instantiate.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"

namespace Engine {

GameObject* Instantiate(const Template& original, GameObject* parent) {
    std::string name = original.rootName() + "(Clone)";
    return original.Build(parent, &name);
}

GameObject* Instantiate(const Template& original, Scene& scene) {
    std::string name = original.rootName() + "(Clone)";
    return original.BuildIn(scene, &name);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    // The snapshot is taken first, so a copy placed under its own original is still a copy of
    // the original as it was.
    auto snapshot = Template::FromObject(original);
    return Instantiate(*snapshot, parent);
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent, ContentRoots roots) {
    auto t = Resources::LoadTemplate(templatePath, roots);
    return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace Engine
