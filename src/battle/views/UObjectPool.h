#pragma once
// The pool of the card battle's views: it makes views from one template, lends them out under a
// parent and takes them back, so no card view is destroyed while the card battle is open. The
// feature's main screen makes the shared pool when it is built and disposes it before it is
// destroyed; every card-battle screen rents from it and returns what it rented.
//
//   UObjectPool<CardGameCard>::Init(UObjectPool<CardGameCard>::kDefaultPath);
//   CardGameCard* card = UObjectPool<CardGameCard>::Instance()->Rent(cardroot);
//   UObjectPool<CardGameCard>::RecycleObj(card);          // nothing once the pool is gone
//
// A returned view is hidden under the pool's root (a child of GamePlayManager::ObjectPool named
// after the template path) and queued; the oldest one is rented first. Returning clears the
// view's marks and effects (ClearCardInfo) and switches its drag handle off; it keeps its card
// and side values until its next Init. A disposed pool destroys what it holds and refuses to
// rent or take back ("ObjectPool was already disposed."). Main thread only.
#include "engine/Ref.h"

#include <deque>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

// What does not depend on the view type.
class ObjectPoolBase {
public:
    const std::string& resPath() const { return _resPath; }
    Engine::Transform* resPoolRoot() const { return resPoolRoot_.Get(); }
    bool disposed() const { return disposed_; }
    // Views waiting to be rented.
    std::size_t Count() const;

protected:
    void Setup(std::string resPath);
    // A returned view (oldest first) or a new one from the template, shown under the parent at
    // local position 0 and scale 1 with its group's alpha at 1; null when the template has none.
    Engine::GameObject* RentObject(Engine::Transform* parent);
    // Hides the view under the pool's root and queues it; false when the pool is disposed.
    bool ReturnObject(Engine::GameObject* view);
    void DestroyQueued();

    std::string _resPath;
    Engine::Ref<Engine::Transform> resPoolRoot_;
    std::deque<Engine::Ref<Engine::GameObject>> queue_;
    bool disposed_ = false;
};

template <class T>
class UObjectPool : public ObjectPoolBase {
public:
    static constexpr const char* kDefaultPath = "Prefabs/UI/Cards/Cards_Game";

    // Makes a new pool for the template path the shared one (a pool already shared is dropped,
    // with what it holds).
    static void Init(std::string resPath = kDefaultPath);
    // The shared pool, or null before Init and after Dispose.
    static UObjectPool* Instance();
    // A view under the parent; null when the template makes no T or the pool is disposed.
    T* Rent(Engine::Transform* parent);
    // Takes a view back into the shared pool; nothing without one.
    static void RecycleObj(T* obj);
    // Destroys the waiting views and forgets the shared pool.
    void Dispose();
};

class CardGameCard;
extern template class UObjectPool<CardGameCard>;
using CardGamePool = UObjectPool<CardGameCard>;

}  // namespace Norvane
