#pragma once
// An object of the tree. It owns its components (a Transform first, always) and its children;
// its Scene owns it when it is a root. Create puts a new object under a parent or, without one,
// into the active scene of the running Runtime. Raw pointers are for the current call only; keep
// a Ref<GameObject> to hold on to one.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new active object named `name`, under `parent` or else a root of the active scene.
    // nullptr (and an error in the log) when no runtime is running.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A new root object of the given scene.
    static GameObject* CreateIn(Scene& scene, std::string name = "GameObject");
    ~GameObject() override;

    // The active objects of the loaded scenes with this tag (scene by scene, depth first), and
    // the first of them (or null). Objects on their way out are left out.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Scene* scene() const;
    bool dontDestroyOnLoad() const;

    bool IsDestroying() const override;

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Adds a component of type T. A Transform subtype replaces the object's Transform (keeping
    // its place, values and children).
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(component));
        } else {
            Attach(std::move(component));
        }
        return raw;
    }
    // Adds a component made elsewhere (a template or a copy creating components by type name).
    // A Transform subtype replaces the object's Transform as above. Returns the component, or
    // nullptr for a null one.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T> T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // Components of type T on this object and every descendant, depth first. Objects inactive in
    // the hierarchy are skipped unless includeInactive.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(includeInactive, [&out](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        });
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // The first T on this object or its nearest ancestor that has one.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);
    friend void Destroy(Object*);

    explicit GameObject(std::string name);
    static GameObject* Make(std::string name, GameObject* parent, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Component> transform);
    void CollectInChildren(bool includeInactive, const std::function<void(Component*)>& fn) const;
    void PropagateActive(bool parentActive);
    // Runs OnDisable and OnDestroy over the subtree (once per component) and stops its routines.
    void TearDown();
    std::unique_ptr<GameObject> DetachFromOwner();
    void DestroyNow();                       // tear down, detach and free
    void DestroyComponentNow(Component* c);  // tear down, remove and free

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Moves the object's root to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- Component helpers that forward to the object ----

template <class T> T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <class T> T* Component::AddComponent() { return gameObject_ ? gameObject_->AddComponent<T>() : nullptr; }
template <class T> T* Component::GetOrAddComponent() {
    return gameObject_ ? gameObject_->GetOrAddComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine

#include "engine/Transform.h"
