/*
 * Tracks the resources one client asked for and drives their loading. Add2Load finds a name in the
 * shared table, retains it once and queues it unless it is ready; LoadSync or LoadAsync then
 * empties the queue, and ReleaseAllRes gives the references back. mResList stands for the counted
 * references, while mWaitLoadList has just the resources still to be started.
 */
#include "ui/resources/ResLoader.h"

#include "core/util/SafeObjectPool.h"
#include "engine/Log.h"
#include "ui/resources/ResMgr.h"

#include <algorithm>

namespace Norvane {
namespace {

const std::shared_ptr<const ResLoaderStrategy>& DefaultStrategy() {
    static const auto strategy = std::make_shared<const ResLoaderStrategy>();
    return strategy;
}

}  // namespace

ResLoader::~ResLoader() = default;

std::shared_ptr<ResLoader> ResLoader::Allocate(std::shared_ptr<const ResLoaderStrategy> strategy) {
    std::shared_ptr<ResLoader> loader = SafeObjectPool<ResLoader>::Instance().Allocate();
    loader->mStrategy = strategy ? std::move(strategy) : DefaultStrategy();
    return loader;
}

// The pointer is borrowed: it is good only while something, such as this loader, holds the
// resource.
AbstractRes* ResLoader::FindHeld(const std::string& name) const {
    for (const ResPtr& res : mResList)
        if (res->AssetName() == name) return res.get();
    return nullptr;
}

void ResLoader::Add2Load(const std::string& name, ResListener listener, bool lastOrder) {
    if (name.empty()) {
        Engine::Log::Error("Res Name Is Null.");
        return;
    }
    if (AbstractRes* held = FindHeld(name)) {
        if (listener) {
            const int id = held->RegisteResListener(std::move(listener));
            // Id 0 is taken as no registration left to undo; other ids are kept for ReleaseAllRes.
            if (id) mCallbackRecardList.push_back({held->weak_from_this(), id});
        }
        return;
    }
    ResMgr* mgr = ResMgr::Instance();
    if (!mgr) return;
    ResPtr res = mgr->GetResPtr(name, true);
    if (!res) return;
    if (listener) {
        const int id = res->RegisteResListener(std::move(listener));
        if (id) mCallbackRecardList.push_back({res, id});
    }
    // Dependencies are added first, so in the default order they load before the resource that
    // needs them.
    for (const std::string& dep : res->GetDependResList()) Add2Load(dep, {}, lastOrder);
    // Looked up again because the calls above can add to mResList; a second entry would retain the
    // resource twice.
    if (FindHeld(name)) return;
    res->Retain();
    mResList.push_back(res);
    if (res->State() != ResState::Ready) {
        ++mLoadingCount;
        if (lastOrder)
            mWaitLoadList.push_back(res);
        else
            mWaitLoadList.push_front(res);
    }
}

void ResLoader::LoadSync() {
    while (!mWaitLoadList.empty()) {
        // Taken off the queue before it loads, and the queue is tested anew each round, so names
        // added by callbacks are loaded in the same call.
        ResPtr res = mWaitLoadList.front();
        mWaitLoadList.pop_front();
        --mLoadingCount;
        if (res->LoadSync() && mStrategy && mStrategy->onSyncLoadFinish) mStrategy->onSyncLoadFinish(res.get());
    }
    if (mStrategy && mStrategy->onAllTaskFinish) mStrategy->onAllTaskFinish();
}

AbstractRes* ResLoader::LoadSyncRes(const std::string& name) {
    Add2Load(name);
    LoadSync();
    ResMgr* mgr = ResMgr::Instance();
    // A resource whose load failed is still found in the table and returned; its missing asset is
    // what gives the caller null.
    AbstractRes* res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) {
        Engine::Log::Error("Failed to Load Res:{0}", name);
        return nullptr;
    }
    return res;
}

std::shared_ptr<const void> ResLoader::LoadSync(const std::string& name) {
    AbstractRes* res = LoadSyncRes(name);
    return res ? res->Asset() : nullptr;
}

void ResLoader::LoadAsync(std::function<void()> listener) {
    mListener = std::move(listener);
    // Copied and cleared, so that names queued by callbacks during the loop wait for the next load
    // call.
    std::vector<ResPtr> starting(mWaitLoadList.begin(), mWaitLoadList.end());
    mWaitLoadList.clear();
    mLoadingCount = 0;
    // The loads still running, plus one for this call; the listener runs when it reaches 0, as
    // long as the loader lives (loaders are shared: Allocate) and this is still its batch.
    auto batch = std::make_shared<int>(static_cast<int>(starting.size()) + 1);
    asyncBatch_ = batch;
    std::weak_ptr<ResLoader> weak = weak_from_this();
    auto finishOne = [weak, batch] {
        if (--*batch > 0) return;
        std::shared_ptr<ResLoader> loader = weak.lock();
        if (!loader || loader->asyncBatch_ != batch) return;
        loader->asyncBatch_.reset();
        // Moved out before the call, since the listener may start another LoadAsync or recycle the
        // loader.
        std::function<void()> done = std::move(loader->mListener);
        loader->mListener = nullptr;
        if (done) done();
    };
    for (const ResPtr& res : starting) {
        std::weak_ptr<AbstractRes> weakRes = res;
        res->LoadAsync([weak, weakRes, batch, finishOne] {
            std::shared_ptr<AbstractRes> r = weakRes.lock();
            std::shared_ptr<ResLoader> loader = weak.lock();
            if (r && loader && r->State() == ResState::Ready && loader->asyncBatch_ == batch && loader->mStrategy &&
                loader->mStrategy->onAsyncLoadFinish)
                loader->mStrategy->onAsyncLoadFinish(r.get());
            finishOne();
        });
    }
    // Takes off the extra one. With two resources the count starts at 3; if both finish inside the
    // loop it stands at 1, and the listener runs only here. With nothing waiting it goes from 1 to
    // 0 at once.
    finishOne();
}

void ResLoader::ReleaseAllRes() {
    // Listener and batch go first, so that a load finishing during the releases no longer reaches
    // the client.
    mListener = nullptr;
    asyncBatch_.reset();
    mLoadingCount = 0;
    mWaitLoadList.clear();
    if (!mResList.empty()) {
        // The member list is emptied before the releases, so code they call back into finds
        // nothing held, while the local copy keeps each resource alive until its Release returns.
        std::vector<ResPtr> held = std::move(mResList);
        mResList.clear();
        for (const ResPtr& res : held) {
            for (const ListenerRecord& rec : mCallbackRecardList)
                if (rec.res.lock() == res) res->UnRegisteResListener(rec.id);
            res->Release();
        }
        if (ResMgr* mgr = ResMgr::TryInstance()) mgr->ClearOnUpdate();
    }
    mCallbackRecardList.clear();
}

void ResLoader::Recycle2Cache() {
    // A loader that no shared_ptr owns cannot go to the pool, so it just releases what it holds.
    std::shared_ptr<ResLoader> self = weak_from_this().lock();
    if (!self) {
        ReleaseAllRes();
        return;
    }
    // The pool tells the loader OnRecycled, which releases everything it holds.
    if (!SafeObjectPool<ResLoader>::Instance().Recycle(self)) ReleaseAllRes();
}

}  // namespace Norvane
