/*
 * Creates, re-parents and destroys UI objects for other widgets through stateless static helpers.
 * The path overloads of AddChild load a template, instantiate it and reset its local pose,
 * returning null as soon as a step fails. Callers therefore have to test the result.
 */
#include "ui/widgets/UIChildren.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UIPanel.h"

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

namespace {

void ResetLocal(Transform* t) {
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
}

}  // namespace

Transform* UIChildren::SetParent(Transform* child, Transform* parent) {
    if (!child) return nullptr;
    child->SetParent(parent, false);
    ResetLocal(child);
    // Comes after the local position reset because a RectTransform is placed relative to its
    // anchors: this puts its pivot on the anchor point, which a zero local position alone need not
    // do.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) rect->SetAnchoredPosition({0, 0});
    return child;
}

Transform* UIChildren::AddChild(std::string_view path) {
    auto tpl = LoadTemplateByPath(path);
    if (!tpl) return nullptr;
    GameObject* go = Engine::Instantiate(*tpl, static_cast<GameObject*>(nullptr));
    if (!go) return nullptr;
    ResetLocal(go->transform());
    return go->transform();
}

Transform* UIChildren::AddChild(Transform* parent, std::string_view path) {
    auto tpl = LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("Cant find child blueprint {0}", path);
        return nullptr;
    }
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return nullptr;
    ResetLocal(go->transform());
    return go->transform();
}

// Unlike the path overloads, this one does not reset the local pose of the copy.
Transform* UIChildren::AddChild(Transform* parent, GameObject* templateObject) {
    if (!templateObject) return nullptr;
    GameObject* go = Engine::Instantiate(*templateObject, parent ? parent->gameObject() : nullptr);
    return go ? go->transform() : nullptr;
}

std::shared_ptr<const Engine::Template> UIChildren::LoadTemplateByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    return Engine::Resources::LoadTemplate(path);
}

void UIChildren::ClearChilds(Transform* parent) {
    if (!parent) return;
    // Counts down so that a child leaving the list cannot shift those still to be visited: three
    // children go 2, 1, 0. The test precedes the decrement, so the unsigned index is also right
    // for an empty parent.
    for (std::size_t i = parent->childCount(); i-- > 0;)
        if (Transform* c = parent->GetChild(i)) Engine::Destroy(c->gameObject());
}

void UIChildren::FixLayoutGroup(GameObject* object) {
    if (!object) return;
    // Objects without a RectTransform take no part in UI layout and are left alone.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

UIPanel* UIChildren::GetSelfUIPanel(Transform* transform) {
    if (!transform) return nullptr;
    return transform->gameObject()->GetComponentInParent<UIPanel>(true);
}

}  // namespace Norvane
