/*
 * Fetches a picture over HTTP and turns the answer into a texture, with one request shared by the
 * callers that ask while it runs. LoadAsync queues the callbacks and sends the request; Finish
 * stores the texture or reports the failure, then runs the queue. A nonzero request_ marks a
 * request that can still be cancelled.
 */
#include "ui/resources/NetImageRes.h"

#include "core/util/SafeObjectPool.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "ui/resources/ResMgr.h"

#include <utility>

namespace Norvane {

std::string NetImageRes::PictureName(const std::string& url) {
    // Query and fragment are cut first because they may contain slashes and dots of their own.
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) path.erase(0, slash + 1);
    const auto dot = path.find_last_of('.');
    // A leading dot is no extension: ".png" stays as it is, while "a.b.png" gives "a.b".
    if (dot != std::string::npos && dot > 0) path.erase(dot);
    return path;
}

NetImageRes::~NetImageRes() { Cancel(); }

std::shared_ptr<NetImageRes> NetImageRes::Allocate(const std::string& name) {
    std::shared_ptr<NetImageRes> res = SafeObjectPool<NetImageRes>::Instance().Allocate();
    res->SetName(name);
    return res;
}

std::string NetImageRes::Url() const {
    if (mAssetName.compare(0, kPrefix.size(), kPrefix) == 0) return mAssetName.substr(kPrefix.size());
    return mAssetName;
}

bool NetImageRes::LoadSync() {
    if (mResState != ResState::Waiting) return mResState == ResState::Ready;
    Engine::Log::Error("NetImageRes: {} can only be loaded asynchronously", mAssetName);
    NotifyFailure();
    return false;
}

void NetImageRes::LoadAsync(std::function<void()> done) {
    if (mResState == ResState::Ready || mAssetName.empty()) {
        // An empty name is answered too, though nothing was loaded, so a caller that counts its
        // callbacks is not left waiting.
        if (done) done();
        return;
    }
    if (done) done_.push_back(std::move(done));
    // The callback just queued is run by the fetch already under way; no second request is sent.
    if (mResState == ResState::Loading) return;
    SetState(ResState::Loading);
    // The request holds the resource only weakly: it does not keep it alive, and an answer that
    // comes after its end is ignored.
    std::weak_ptr<AbstractRes> weak = weak_from_this();
    request_ = Engine::HttpClient::Instance().Get(
        Url(),
        [weak](const Engine::HttpResponse& response) {
            if (auto self = std::static_pointer_cast<NetImageRes>(weak.lock())) self->Finish(response);
        },
        kTimeoutSeconds);
}

void NetImageRes::Finish(const Engine::HttpResponse& response) {
    // Cleared first, so that a Cancel reached from the callbacks below does not address a finished
    // request.
    request_ = 0;
    std::string why = response.error;
    std::shared_ptr<Engine::Texture2D> texture;
    if (response.ok) {
        texture = std::make_shared<Engine::Texture2D>(2, 2);
        if (texture->LoadImage(response.body, &why)) texture->SetName(PictureName(Url()));
        else texture.reset();
    }
    if (texture) {
        SetAsset<Engine::Texture2D>(std::move(texture));
        SetState(ResState::Ready);
    } else {
        Engine::Log::Error("NetImageRes: {} could not be loaded: {}", Url(), why);
        mResState = ResState::Waiting;
        NotifyFailure();
    }
    // Moved out before the calls, since a callback may call LoadAsync again and add to done_ while
    // the loop runs.
    std::vector<std::function<void()>> done = std::move(done_);
    done_.clear();
    for (const auto& fn : done) fn();
    // Nobody holds it any more (its loaders let go while it was loading): the table may drop it.
    if (RefCount() <= 0) {
        ReleaseRes();
        if (ResMgr* mgr = ResMgr::TryInstance()) mgr->ClearOnUpdate();
    }
}

void NetImageRes::Cancel() {
    if (request_ == 0) return;
    if (Engine::HttpClient* client = Engine::HttpClient::TryInstance()) client->Cancel(request_);
    request_ = 0;
}

void NetImageRes::OnReleaseRes() {
    Cancel();
    AbstractRes::OnReleaseRes();
}

void NetImageRes::OnZeroRef() {
    if (mResState != ResState::Loading) {
        AbstractRes::OnZeroRef();
        return;
    }
    Cancel();
    // The queued callbacks are dropped without being called; Waiting lets a later holder start a
    // new fetch.
    done_.clear();
    mResState = ResState::Waiting;
    if (ResMgr* mgr = ResMgr::TryInstance()) mgr->ClearOnUpdate();
}

void NetImageRes::OnRecycled() {
    Cancel();
    done_.clear();
    AbstractRes::OnRecycled();
}

void NetImageRes::Recycle2Cache() {
    std::shared_ptr<NetImageRes> self = std::static_pointer_cast<NetImageRes>(shared_from_this());
    SafeObjectPool<NetImageRes>::Instance().Recycle(self);
}

}  // namespace Norvane
