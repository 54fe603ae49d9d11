/*
 * Manages effect objects that are identified only by their name among a parent's direct children.
 * Creation loads a template, instantiates it, gives it the lookup name and initialises its
 * UIEffect with a sorting order. Later calls find the object again through ChildNamed, so renaming
 * or re-parenting an effect makes it unknown here. No list of effects is kept; the object tree is
 * the only state.
 */
#include "ui/widgets/UIEffects.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIChildren.h"

#include <string>

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

namespace {

// The direct child of `parent` named `name`, or null.
GameObject* ChildNamed(Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Transform* c = parent->GetChild(i);
        // Objects already being destroyed are passed over, so an effect cleared a moment ago is
        // not handed back and a new one can be made. Inactive children do match, which lets a
        // hidden effect be reused.
        if (c && c->gameObject()->name() == name && !c->gameObject()->IsDestroying()) return c->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* UIEffects::AddEffect(std::string_view name, Transform* parent, int baseSortingOrder) {
    std::string path = std::string(EffectFolder) + std::string(name);
    auto tpl = UIChildren::LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("Cant find effect blueprint {0}", name);
        return nullptr;
    }
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return nullptr;
    // The lookup by name depends on this: ChildNamed compares with the bare name, not with the
    // template path.
    go->SetName(std::string(name));
    UIChildren::SetParent(go->transform(), parent);
    // The component is added when the template has none, so the sorting order is applied either
    // way.
    go->GetOrAddComponent<UIEffect>()->Init(baseSortingOrder);
    return go;
}

GameObject* UIEffects::AddEffectIfNotExsit(std::string_view name, Transform* parent, UIPanel* panel) {
    // An effect that is already there is returned as it is; the panel's sorting order is not
    // applied to it again.
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, panel);
}

GameObject* UIEffects::AddEffectIfNotExsit(std::string_view name, Transform* parent, int baseSortingOrder) {
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, baseSortingOrder);
}

// An existing effect comes back in its present active state; SetEffectActive is what switches a
// hidden one on.
GameObject* UIEffects::ShowEffect(std::string_view name, Transform* parent, int baseSortingOrder) {
    if (GameObject* existing = ChildNamed(parent, name)) return existing;
    return AddEffect(name, parent, baseSortingOrder);
}

GameObject* UIEffects::HideEffect(std::string_view name, Transform* parent) {
    if (!parent || name.empty()) return nullptr;
    GameObject* existing = ChildNamed(parent, name);
    // The object stays under its parent, ready for a later SetEffectActive; ClearEffect is the
    // call that destroys it.
    if (existing) existing->SetActive(false);
    return existing;
}

GameObject* UIEffects::SetEffectActive(std::string_view name, Transform* parent, int baseSortingOrder, bool active) {
    // Switching off never creates anything: an effect that does not exist gives null.
    if (!active) return HideEffect(name, parent);
    GameObject* go = ShowEffect(name, parent, baseSortingOrder);
    if (go) go->SetActive(true);
    return go;
}

void UIEffects::ClearEffect(std::string_view name, Transform* parent) {
    if (!parent || name.empty()) return;
    if (GameObject* existing = ChildNamed(parent, name)) Engine::Destroy(existing);
}

void UIEffects::InitPanelEffect(Transform* transform, int baseSortingOrder) {
    if (!transform) return;
    for (UIEffect* e : transform->gameObject()->GetComponentsInChildren<UIEffect>(true)) e->Init(baseSortingOrder);
}

void UIEffects::AddRedPoint(std::string_view name, Transform* parent, Engine::Vector2 position) {
    // A badge that already exists keeps its position; the new one is ignored.
    if (ChildNamed(parent, name)) return;
    std::string path = std::string(EffectFolder) + std::string(name);
    auto tpl = UIChildren::LoadTemplateByPath(path);
    if (!tpl) {
        Engine::Log::Error("没有找到资源Blueprints/Effects/{0}, 请仔细检查", name);
        return;
    }
    GameObject* go = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
    if (!go) return;
    go->SetName(std::string(name));
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(Engine::Vector3::one());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        // Anchors and pivot both sit at the parent's top right corner, so position is the offset
        // between the two corners: (-5, -5) puts the badge 5 units left of and below it.
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition(position);
    } else {
        go->transform()->SetLocalPosition(Engine::Vector3::zero());
    }
}

GameObject* UIEffects::AddEffect(std::string_view name, Transform* parent, UIPanel* panel) {
    // Without a panel, or with a panel that has no Canvas of its own, the effect is sorted from 0.
    int base = 0;
    if (panel)
        if (Engine::Canvas* c = panel->gameObject()->GetComponent<Engine::Canvas>()) base = c->sortingOrder();
    return AddEffect(name, parent, base);
}

GameObject* UIEffects::AddMaskEffect(std::string_view name, Engine::RectTransform* mask, int baseSortingOrder) {
    if (!mask) return nullptr;
    GameObject* effect = AddEffect(name, mask, baseSortingOrder);
    if (!effect) return nullptr;
    QUIManager* root = QUIManager::TryInstance();
    float s = root ? root->transform()->localScale().x : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative values; s is a
    // divisor below.
    if (!(s > 0)) s = 1.0f;
    const Engine::Vector2 size = mask->rect().size();
    // Replaces the unit scale and zero position set by AddEffect, so it must come after it. A
    // 200x100 mask with s = 0.5 gives a scale of (400, 200, 1) and a y position of 200 * 0.5 / 100
    // = 1.
    effect->transform()->SetLocalScale({size.x / s, size.y / s, 1});
    effect->transform()->SetLocalPosition({0, effect->transform()->localScale().y * 0.5f / 100, 0});
    return effect;
}

}  // namespace Norvane
