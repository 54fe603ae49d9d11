#pragma once
// A loadable resource of the resource kit: one asset by name, shared by every loader that asks
// for it through a reference count, and let go when the last holder releases it.
//
// States: Waiting -> Loading -> Ready on success, back to Waiting on failure or when the last
// holder releases it. Listeners (success flag, resource) waiting for a load are called once with
// its outcome; a listener registered on a Ready resource is called at once and not kept.
#include "core/util/IPoolable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Norvane {

enum class ResState : std::uint16_t { Waiting = 0, Loading = 1, Ready = 2 };
enum class ResType : std::uint16_t { AssetBundle = 0, ABAsset = 1, ABScene = 2, Internal = 3, NetImageRes = 4, LocalImageRes = 5 };

// A reference counter: Release calls OnZeroRef when the count reaches 0.
class SimpleRC {
public:
    virtual ~SimpleRC() = default;
    int RefCount() const { return refCount_; }
    virtual void Retain() { ++refCount_; }
    virtual void Release() {
        if (--refCount_ == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}
    void ResetRefCount() { refCount_ = 0; }

private:
    int refCount_ = 0;
};

class AbstractRes;
using ResPtr = std::shared_ptr<AbstractRes>;
using ResListener = std::function<void(bool success, AbstractRes* res)>;

class AbstractRes : public SimpleRC, public IPoolable, public std::enable_shared_from_this<AbstractRes> {
public:
    ~AbstractRes() override = default;

    const std::string& AssetName() const { return mAssetName; }
    const std::string& OwnerBundleName() const { return mOwnerBundleName; }
    ResState State() const { return mResState; }
    // The loaded object, or null; AssetType says what it is.
    const std::shared_ptr<const void>& Asset() const { return mAsset; }
    std::type_index AssetType() const { return assetType_; }
    template <class T>
    std::shared_ptr<const T> AssetAs() const {
        if (!mAsset || assetType_ != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(mAsset);
    }
    virtual float Progress() const { return mResState == ResState::Ready ? 1.0f : 0.0f; }

    // Listener records are compared by id (the loader keeps the ids it registered).
    int RegisteResListener(ResListener listener);
    void UnRegisteResListener(int id);

    virtual bool LoadSync() = 0;
    // Starts the load without waiting for it; `done` runs on the main thread once the outcome is
    // known (after the result listeners), also when the resource is ready already. Resources that
    // load at once (the default) call LoadSync and then `done`.
    virtual void LoadAsync(std::function<void()> done) {
        if (mResState == ResState::Waiting) LoadSync();
        if (done) done();
    }
    // Names of the resources this one depends on (none for built-in resources).
    virtual std::vector<std::string> GetDependResList() const { return {}; }
    // Drops the asset unless the resource is loading; false while loading.
    bool ReleaseRes();
    // Back to the pool of its kind.
    virtual void Recycle2Cache() = 0;

    void OnRecycled() override;
    bool IsRecycled() const override { return recycled_; }
    void IsRecycled(bool value) override { recycled_ = value; }

protected:
    AbstractRes() = default;
    void SetName(std::string name, std::string bundle = {}) {
        mAssetName = std::move(name);
        mOwnerBundleName = std::move(bundle);
    }
    // Ready calls and clears the listeners with success; Waiting after a failed load calls them
    // with failure.
    void SetState(ResState state);
    void NotifyFailure();
    template <class T>
    void SetAsset(std::shared_ptr<const T> asset) {
        mAsset = std::move(asset);
        assetType_ = std::type_index(typeid(T));
    }
    virtual void OnReleaseRes();
    void OnZeroRef() override;

    std::string mAssetName;
    std::string mOwnerBundleName;
    ResState mResState = ResState::Waiting;
    std::shared_ptr<const void> mAsset;

private:
    void CallListeners(bool success);

    struct Listener {
        int id;
        ResListener fn;
    };
    std::vector<Listener> mResListener;
    int nextListenerId_ = 1;
    std::type_index assetType_ = std::type_index(typeid(void));
    bool recycled_ = false;
};

}  // namespace Norvane
