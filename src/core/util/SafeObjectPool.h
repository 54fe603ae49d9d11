#pragma once
// The process-wide pool of one pooled type:
//
//   auto res = SafeObjectPool<AssetRes>::Instance().Allocate();   // IsRecycled() is false
//   SafeObjectPool<AssetRes>::Instance().Recycle(res);            // true; a second time false
//
// The cache holds at most MaxCacheCount objects (12 unless set; 0 or less lifts the limit). An
// object handed back to a full cache is told OnRecycled and not kept.
#include "core/util/IPoolable.h"
#include "core/util/ISingleton.h"
#include "core/util/Pool.h"
#include "core/util/SingletonProperty.h"

#include <type_traits>

namespace Norvane {

template <class T>
class SafeObjectPool final : public Pool<T>, public ISingleton {
    static_assert(std::is_base_of_v<IPoolable, T>, "pooled types implement IPoolable");

public:
    static SafeObjectPool& Instance() { return SingletonProperty<SafeObjectPool>::Instance(); }
    static void Dispose() { SingletonProperty<SafeObjectPool>::Dispose(); }

    void OnSingletonInit() override {}

    std::shared_ptr<T> Allocate() override {
        std::shared_ptr<T> obj;
        if (!this->mCacheStack.empty()) {
            obj = std::move(this->mCacheStack.back());
            this->mCacheStack.pop_back();
        } else {
            obj = this->mFactory->Create();
        }
        obj->IsRecycled(false);
        return obj;
    }

    bool Recycle(const std::shared_ptr<T>& obj) override {
        if (!obj || obj->IsRecycled()) return false;
        if (this->mMaxCount > 0 && static_cast<int>(this->mCacheStack.size()) >= this->mMaxCount) {
            obj->OnRecycled();
            return false;
        }
        obj->IsRecycled(true);
        obj->OnRecycled();
        this->mCacheStack.push_back(obj);
        return true;
    }

    int MaxCacheCount() const { return this->mMaxCount; }
    // Drops the newest surplus objects when the cache holds more than a positive maximum.
    void MaxCacheCount(int value) {
        this->mMaxCount = value;
        if (value > 0) {
            while (static_cast<int>(this->mCacheStack.size()) > value) this->mCacheStack.pop_back();
        }
    }

    // Sets the maximum and fills the cache with new objects up to initCount (at most the maximum).
    void Init(int maxCount, int initCount) {
        MaxCacheCount(maxCount);
        if (maxCount > 0 && initCount > maxCount) initCount = maxCount;
        while (this->CurCount() < initCount) {
            if (!Recycle(std::make_shared<T>())) break;
        }
    }

private:
    SafeObjectPool() { this->mFactory = std::make_unique<DefaultObjectFactory<T>>(); }
    ~SafeObjectPool() override = default;
    friend class SingletonProperty<SafeObjectPool>;
};

}  // namespace Norvane
