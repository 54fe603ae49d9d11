#pragma once
// One client's handle on the resource kit: it holds each resource it asked for exactly once and
// releases them all when recycled. The panel loader keeps one per open panel.
//
//   auto loader = ResLoader::Allocate();
//   auto tpl = loader->LoadSync<Engine::Template>("Resources/Blueprints/UI/MailPanel");
//   ...
//   loader->Recycle2Cache();   // releases what it holds, back to the pool
#include "core/util/IPoolable.h"
#include "ui/resources/AbstractRes.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

// Callbacks after each load and after all; the default strategy does nothing.
struct ResLoaderStrategy {
    std::function<void(AbstractRes*)> onSyncLoadFinish;
    std::function<void(AbstractRes*)> onAsyncLoadFinish;
    std::function<void()> onAllTaskFinish;
};

class ResLoader : public IPoolable, public std::enable_shared_from_this<ResLoader> {
public:
    ResLoader() = default;
    ~ResLoader() override;

    static std::shared_ptr<ResLoader> Allocate(std::shared_ptr<const ResLoaderStrategy> strategy = nullptr);

    // Adds the name, loads everything waiting and returns the asset (null, logged, when there is
    // no such resource or its load failed).
    std::shared_ptr<const void> LoadSync(const std::string& name);
    template <class T>
    std::shared_ptr<const T> LoadSync(const std::string& name) {
        AbstractRes* res = LoadSyncRes(name);
        return res ? res->AssetAs<T>() : nullptr;
    }
    void Add2Load(const std::string& name, ResListener listener = {}, bool lastOrder = true);
    // Loads every waiting resource, first to last.
    void LoadSync();
    // Starts every waiting resource and calls `listener` once all have finished (at once when
    // they all load at once, as built-in resources do; pictures from the network finish in a later
    // frame). Recycling the loader first drops the listener and every result listener.
    void LoadAsync(std::function<void()> listener);

    void ReleaseAllRes();
    void Recycle2Cache();

    std::size_t HeldCount() const { return mResList.size(); }
    int LoadingCount() const { return mLoadingCount; }

    void OnRecycled() override { ReleaseAllRes(); }
    bool IsRecycled() const override { return recycled_; }
    void IsRecycled(bool value) override { recycled_ = value; }

private:
    AbstractRes* LoadSyncRes(const std::string& name);
    AbstractRes* FindHeld(const std::string& name) const;

    struct ListenerRecord {
        std::weak_ptr<AbstractRes> res;
        int id;
    };
    std::vector<ResPtr> mResList;
    std::list<ResPtr> mWaitLoadList;
    int mLoadingCount = 0;
    std::function<void()> mListener;
    // The batch of the running LoadAsync; a newer batch or a release leaves the older one mute.
    std::shared_ptr<int> asyncBatch_;
    std::vector<ListenerRecord> mCallbackRecardList;
    std::shared_ptr<const ResLoaderStrategy> mStrategy;
    bool recycled_ = false;
};

}  // namespace Norvane
