/*
 * Implements the object tree: ownership, activation, component life cycle and destruction. A
 * parent owns its children and a scene owns its roots through unique_ptr lists, while each object
 * owns its components; other pointers between them do not own. Activity flows down through
 * PropagateActive into Component::RefreshState, which decides when Awake, OnEnable and OnDisable
 * run. Destroy flags its target at once and queues it with the runtime; tearing down runs the
 * hooks, and only then is memory freed. Hooks may change the tree, so loops around them use
 * indices, and state flags are set before a hook is called.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
// Objects and components passed to Destroy or torn down and not yet freed. While there are
// none, nothing is on its way out and IsDestroying answers without walking up the tree (the
// frame loop, routines, tweens and delayed calls ask it of everything they run, every frame).
std::size_t g_destroying = 0;

void FlagDestroying(bool& flag) {
    // Counts each object once however often it is flagged, because its destructor takes exactly
    // one off g_destroying.
    if (flag) return;
    flag = true;
    ++g_destroying;
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    // The Transform goes into slot 0, where ReplaceTransform expects to find it.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    if (destroying_) --g_destroying;
    // Children first, then components; hooks ran already (TearDown) when this came through
    // Destroy or a scene, so freeing is all that is left.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// Walks each scene's trees depth first and returns matches with parents before children. An
// inactive or departing object is skipped together with everything below it.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return out;
    std::vector<GameObject*> stack;
    for (std::size_t s = 0; s < runtime->sceneCount(); ++s) {
        Scene* scene = runtime->GetScene(s);
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            stack.assign(1, root);
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                if (!go || !go->activeInHierarchy_ || go->IsDestroying()) continue;
                if (go->CompareTag(tag)) out.push_back(go);
                // Children are pushed last to first so the stack yields them in order: for
                // children A and B, A is popped first, then A's subtree, then B.
                for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it) stack.push_back(it->get());
            }
        }
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Without a parent, scene must not be null. Only a root stores its scene; scene() finds it for a
// child by climbing to the root.
GameObject* GameObject::Make(std::string name, GameObject* parent, Scene* scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
        go->activeInHierarchy_ = true;
    }
    return go;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // With a parent given no runtime is needed; only a new root has to ask for the active scene.
    if (parent) return Make(std::move(name), parent, nullptr);
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("GameObject::Create('{}') without a running runtime", name);
        return nullptr;
    }
    return Make(std::move(name), nullptr, &rt->activeScene());
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) { return Make(std::move(name), nullptr, &scene); }

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::dontDestroyOnLoad() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->dontDestroyOnLoad_;
}

bool GameObject::IsDestroying() const {
    if (g_destroying == 0) return false;
    // A flagged ancestor counts too, so a child reports true as soon as its parent is passed to
    // Destroy, before its own flag is set.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroying_) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root is treated as if it had an active parent.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // If this object's effective state stays the same, nothing below it can change either.
    // Activating a child under an inactive parent stops here: only activeSelf_ is true, and the
    // child wakes when the parent does.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) {
        // Routines are stopped before any OnDisable runs, and nothing here starts them again on
        // reactivation.
        if (Runtime* rt = Runtime::Current()) rt->routines().StopAllOn(this);
    }
    // Callbacks may change the tree; indices are re-checked on every step.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshState();
    // Passes the member rather than `now`, because a callback above may have switched this object
    // again in the meantime.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(activeInHierarchy_);
}

// The component is linked and stored before RefreshState, so its Awake can already reach its
// object and find itself among the components.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (c->WantsFrameUpdates()) {
        if (Runtime* rt = Runtime::Current()) rt->RegisterForUpdates(c);
    }
    c->RefreshState();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    // An object has one Transform, so a Transform or a type derived from it takes the old one's
    // place instead of being added beside it.
    if (dynamic_cast<Transform*>(raw)) ReplaceTransform(std::move(component));
    else Attach(std::move(component));
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    auto* t = static_cast<Transform*>(replacement.get());
    t->gameObject_ = this;
    // The local values must be copied before the assignment to slot 0, which frees the Transform
    // they are read from.
    t->localPosition_ = transform_->localPosition_;
    t->localRotation_ = transform_->localRotation_;
    t->localScale_ = transform_->localScale_;
    components_[0] = std::move(replacement);  // frees the old one; its Refs read null
    transform_ = t;
    if (t->WantsFrameUpdates()) {
        if (Runtime* rt = Runtime::Current()) rt->RegisterForUpdates(t);
    }
    t->RefreshState();
}

// Visits an object's own components before its children's, and leaves out whole inactive subtrees
// unless asked for them. The lists are iterated directly, so fn must not add or remove components
// or children.
void GameObject::CollectInChildren(bool includeInactive, const std::function<void(Component*)>& fn) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) fn(c.get());
    for (const auto& child : children_) child->CollectInChildren(includeInactive, fn);
}

// Runs the closing hooks for the whole subtree but frees nothing; the caller does that. OnDisable
// goes to enabled components only, and OnDestroy only to those whose Awake ran.
void GameObject::TearDown() {
    Runtime* rt = Runtime::Current();
    // Every OnDisable of the subtree first, then every OnDestroy.
    std::function<void(GameObject*)> disable = [&](GameObject* o) {
        if (rt) rt->routines().StopAllOn(o);
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->onEnabled_) {
                c->onEnabled_ = false;
                c->OnDisable();
            }
        }
        for (std::size_t i = 0; i < o->children_.size(); ++i) disable(o->children_[i].get());
    };
    std::function<void(GameObject*)> destroy = [&](GameObject* o) {
        FlagDestroying(o->destroying_);
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Skips a component that was already torn down, so a nested destroy from a hook cannot
            // run its OnDestroy twice.
            if (c->tornDown_) continue;
            c->tornDown_ = true;
            FlagDestroying(c->destroying_);
            if (c->awoken_) c->OnDestroy();
        }
        for (std::size_t i = 0; i < o->children_.size(); ++i) destroy(o->children_[i].get());
    };
    // Flagged before the first hook, so that OnDisable code anywhere in the subtree already sees
    // IsDestroying return true. Scene::Clear gets here without passing through Destroy.
    FlagDestroying(destroying_);
    disable(this);
    destroy(this);
    if (rt) rt->routines().StopAllOn(this);  // routines started from OnDisable/OnDestroy
}

// Hands ownership to the caller; dropping the result frees the object. Returns nullptr when it has
// neither parent nor scene, as after an earlier detach.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots_;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    // Moved out before erase, which would otherwise destroy the object while this method is still
    // running on it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void GameObject::DestroyNow() {
    Ref<GameObject> self(this);
    TearDown();
    if (!self) return;  // freed by a callback already
    // Taken out of its owner's list before it is freed, so code run by the destructors does not
    // find it there.
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    owned.reset();
}

void GameObject::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    if (!c->tornDown_) {
        // Set before the hooks, because RefreshState does nothing on a torn-down component:
        // re-enabling it from OnDisable has no effect.
        c->tornDown_ = true;
        FlagDestroying(c->destroying_);
        if (Runtime* rt = Runtime::Current()) rt->routines().StopAll(c);
        if (c->onEnabled_) {
            c->onEnabled_ = false;
            c->OnDisable();
        }
        // OnDisable may have freed the component, so the reference is checked before c is touched
        // again.
        if (ref && c->awoken_) c->OnDestroy();
    }
    if (!ref) return;
    // Searched for only now, since the hooks may have added or removed components and shifted
    // positions.
    auto it = std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

// Moves the whole tree that contains the object, because only roots belong to a scene. No hooks
// run, as the active state does not change.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    Scene& target = rt->dontDestroyOnLoadScene();
    if (root->scene_ == &target) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    if (!owned) return;
    // DetachFromOwner cleared scene_, so it has to be set again for scene() to find the new home.
    owned->scene_ = &target;
    target.roots_.push_back(std::move(owned));
}

void Destroy(Object* object) {
    // A second Destroy, or one on something below an object already going, is ignored, so nothing
    // is queued twice.
    if (!object || object->IsDestroying()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the Transform of '{}' is not allowed; destroy the object instead",
                   t->gameObject() ? t->gameObject()->name() : std::string("?"));
        return;
    }
    // The flag goes up immediately, although freeing waits for the runtime's queue, so delayed
    // calls stop for this target at once.
    if (auto* go = dynamic_cast<GameObject*>(object)) FlagDestroying(go->destroying_);
    else if (auto* c = dynamic_cast<Component*>(object)) FlagDestroying(c->destroying_);
    // Without a runtime there is no queue, and the object is torn down and freed before this
    // function returns.
    if (Runtime* rt = Runtime::Current()) {
        rt->QueueDestroy(object);
    } else if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyNow();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->gameObject()->DestroyComponentNow(c);
    }
}

// ---- Component --------------------------------------------------------------------------------

Component::~Component() {
    if (destroying_) --g_destroying;
    // The largest size_t value marks a component that is not registered. A registered one must
    // leave the runtime's list, or the list would keep a pointer to freed memory.
    if (updateIndex_ != static_cast<std::size_t>(-1)) {
        if (Runtime* rt = Runtime::Current()) rt->UnregisterForUpdates(this);
    }
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The function returns a reference, so a component without an object needs an empty string
    // that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshState();
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::IsDestroying() const { return destroying_ || (gameObject_ && gameObject_->IsDestroying()); }

// Brings the hooks in line with the current state, and may be called at any time. Awake runs once,
// when the object is first active, even if the component is disabled; OnEnable and OnDisable then
// alternate, with onEnabled_ remembering which came last.
void Component::RefreshState() {
    if (tornDown_ || !gameObject_) return;
    if (gameObject_->activeInHierarchy_ && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Worked out after Awake, which may change the answer: a component that disables itself in
    // Awake gets no OnEnable.
    bool want = awoken_ && enabled_ && gameObject_->activeInHierarchy_ && !tornDown_;
    if (want && !onEnabled_) {
        onEnabled_ = true;
        OnEnable();
    } else if (!want && onEnabled_) {
        onEnabled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("StartCoroutine without a running runtime");
        return {};
    }
    // The component is registered as the routine's owner, which is what lets StopAllCoroutines
    // find its routines later.
    return rt->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Runtime* rt = Runtime::Current()) rt->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Runtime* rt = Runtime::Current()) rt->routines().StopAll(this);
}

// ---- Scene ------------------------------------------------------------------------------------

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject* Scene::GetRoot(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

// Returns a snapshot, so the caller's loop is not upset when roots are added or removed, though
// the pointers do not keep the objects alive.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

// Destroys roots at once, without the queue, from the back. A root made by a callback lands at the
// end and is therefore taken next, with its hooks run as well.
void Scene::Clear() {
    // Callbacks may create more objects; the bound keeps a callback that always makes a new
    // one from looping forever (what is left is freed without callbacks).
    for (int guard = 0; guard < 100000 && !roots_.empty(); ++guard) roots_.back()->DestroyNow();
    roots_.clear();
}

}  // namespace Engine
