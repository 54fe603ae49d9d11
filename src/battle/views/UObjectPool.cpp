/*
 * Lends out view objects made from one template and takes them back, with one shared pool for each
 * view type. The untyped base works on game objects: RentObject reuses a queued view or makes a
 * new one, and ReturnObject hides a view and queues it. The typed layer finds the wanted component
 * on the object and manages the shared pool, which Init creates or replaces and Dispose forgets.
 * Init must therefore run before Instance gives anything but null.
 */
#include "battle/views/UObjectPool.h"

#include "battle/views/CardGameCard.h"
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/Dragable.h"

#include <functional>
#include <memory>

namespace Norvane {
namespace {

constexpr const char* kDisposed = "ObjectPool was already disposed.";

// The shared pool of each view type; a test world forgets it.
template <class T>
std::unique_ptr<UObjectPool<T>>& Shared() {
    static std::unique_ptr<UObjectPool<T>> pool;
    // A static's initialiser runs once per T, so the reset is registered on the first call and not
    // on later ones.
    static const bool reset = Engine::StaticState::Register([] { Shared<T>().reset(); });
    (void)reset;
    return pool;
}

}  // namespace

// A queued reference whose view is gone is not counted, so the result can be smaller than the
// queue's length.
std::size_t ObjectPoolBase::Count() const {
    std::size_t n = 0;
    for (const auto& view : queue_) n += view ? 1 : 0;
    return n;
}

void ObjectPoolBase::Setup(std::string resPath) {
    _resPath = std::move(resPath);
    GamePlayManager* gpm = GamePlayManager::Instance();
    Engine::Transform* parent = gpm ? gpm->ObjectPool() : nullptr;
    if (!parent) {
        Engine::Log::Error("ObjectPool {}: no object pool parent; returned views stay where they are hidden", _resPath);
        return;
    }
    // Equal paths give equal hashes within one run of the program, so a pool made again for the
    // same path finds its earlier root.
    const std::string name = std::to_string(std::hash<std::string>{}(_resPath));
    Engine::Transform* root = parent->Find(name);
    if (!root || root->gameObject()->IsDestroying()) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent->gameObject());
        root = go ? go->transform() : nullptr;
        if (root) {
            root->SetLocalPosition({0, 0, 0});
            root->SetLocalScale({1, 1, 1});
        }
    }
    if (root) root->gameObject()->SetActive(false);
    resPoolRoot_ = root;
}

// Queued references whose view is gone or being destroyed are dropped on the way: from a queue of
// gone, A, B the first is thrown away, A is lent and B stays. A new view is made only when the
// queue runs out.
Engine::GameObject* ObjectPoolBase::RentObject(Engine::Transform* parent) {
    if (disposed_) {
        Engine::Log::Error(kDisposed);
        return nullptr;
    }
    Engine::GameObject* view = nullptr;
    while (!view && !queue_.empty()) {
        view = queue_.front().Get();
        queue_.pop_front();
        if (view && view->IsDestroying()) view = nullptr;
    }
    if (!view) {
        auto tpl = Engine::Resources::LoadTemplate(_resPath);
        if (!tpl) {
            Engine::Log::Error("ObjectPool: no template {}", _resPath);
            return nullptr;
        }
        view = Engine::Instantiate(*tpl, parent ? parent->gameObject() : nullptr);
        if (!view) return nullptr;
        // Named after the template, so a console path names it.
        const std::size_t slash = _resPath.rfind('/');
        // "Prefabs/UI/Cards/Cards_Game" becomes "Cards_Game"; a path without a slash is used
        // whole.
        view->SetName(slash == std::string::npos ? _resPath : _resPath.substr(slash + 1));
    }
    // Reused and new views both pass through this reset, since the last holder may have moved,
    // scaled or faded the view.
    view->SetActive(true);
    Engine::Transform* t = view->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    view->GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(1);
    return view;
}

bool ObjectPoolBase::ReturnObject(Engine::GameObject* view) {
    if (disposed_) {
        Engine::Log::Error(kDisposed);
        return false;
    }
    if (!view || view->IsDestroying()) return false;
    // A view queued twice could be lent to two holders at once, so a second return is refused.
    for (const auto& queued : queue_)
        if (queued.Get() == view) return false;  // already back
    view->SetActive(false);
    view->transform()->SetParent(resPoolRoot_.Get(), false);
    queue_.emplace_back(view);
    return true;
}

// Reaches only the waiting views; those still lent out stay with their holders.
void ObjectPoolBase::DestroyQueued() {
    for (auto& view : queue_)
        if (Engine::GameObject* go = view.Get()) Engine::Destroy(go);
    queue_.clear();
}

template <class T>
void UObjectPool<T>::Init(std::string resPath) {
    auto pool = std::make_unique<UObjectPool<T>>();
    pool->Setup(std::move(resPath));
    // Done before the old pool is replaced, because its queue is the list of the views to destroy.
    if (auto& old = Shared<T>()) old->DestroyQueued();
    Shared<T>() = std::move(pool);
}

template <class T>
UObjectPool<T>* UObjectPool<T>::Instance() {
    return Shared<T>().get();
}

template <class T>
T* UObjectPool<T>::Rent(Engine::Transform* parent) {
    Engine::GameObject* view = RentObject(parent);
    if (!view) return nullptr;
    T* typed = view->GetComponent<T>();
    if (!typed) Engine::Log::Error("ObjectPool: the template {} has no {}", _resPath, T::kTypeName);
    return typed;
}

template <class T>
void UObjectPool<T>::RecycleObj(T* obj) {
    UObjectPool<T>* pool = Instance();
    if (!pool || !obj) return;
    // A refused view, such as one returned twice, is left as it is and not cleared again.
    if (!pool->ReturnObject(obj->gameObject())) return;
    obj->ClearCardInfo();
    if (auto* drag = obj->gameObject()->template GetComponent<Dragable>()) drag->SetEnabled(false);
}

template <class T>
void UObjectPool<T>::Dispose() {
    Engine::Log::Info("Dispose Pool InstanceId{}", reinterpret_cast<std::uintptr_t>(this));
    DestroyQueued();
    disposed_ = true;
    // Has to stay the last statement: the reset deletes this very object, so no member may be
    // touched after it. A pool that is not the shared one lives on, but refuses to rent or take
    // back.
    if (Shared<T>().get() == this) Shared<T>().reset();  // this pool is gone from here on
}

// The template's members are defined in this source file, so each view type needs an instantiation
// here to match the extern declaration in the header; without it, other sources would fail to
// link.
template class UObjectPool<CardGameCard>;

}  // namespace Norvane
