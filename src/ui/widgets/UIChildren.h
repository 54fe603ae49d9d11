#pragma once
// Templates and children of the UI: a child made from a template (reset to its parent's origin),
// re-parenting, clearing, the screen that owns an object and an immediate layout rebuild.
#include "engine/GameObject.h"

#include <memory>
#include <string_view>

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Norvane {

class UIPanel;

class UIChildren {
public:
    // Puts the child under the parent with its local position, rotation and scale reset.
    static Engine::Transform* SetParent(Engine::Transform* child, Engine::Transform* parent);
    // A new object from the template at `path` (at the root, or under `parent`); null when the
    // template is missing (logged under a parent).
    static Engine::Transform* AddChild(std::string_view path);
    static Engine::Transform* AddChild(Engine::Transform* parent, std::string_view path);
    static Engine::Transform* AddChild(Engine::Transform* parent, Engine::GameObject* templateObject);
    template <class T>
    static T* AddChild(Engine::Transform* parent, std::string_view path);
    static std::shared_ptr<const Engine::Template> LoadTemplateByPath(std::string_view path);
    static void ClearChilds(Engine::Transform* parent);
    // The screen the object belongs to, or null.
    static UIPanel* GetSelfUIPanel(Engine::Transform* transform);
    // Lays the object's layout group out at once.
    static void FixLayoutGroup(Engine::GameObject* object);
};

template <class T>
T* UIChildren::AddChild(Engine::Transform* parent, std::string_view path) {
    Engine::Transform* t = AddChild(parent, path);
    return t ? t->gameObject()->template GetComponent<T>() : nullptr;
}

}  // namespace Norvane
