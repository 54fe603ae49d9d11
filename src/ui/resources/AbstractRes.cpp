/*
 * Keeps a resource's state, asset and waiting listeners in step. Listeners wait until
 * SetState(Ready) or NotifyFailure passes the list to CallListeners, and the last Release reaches
 * ReleaseRes through OnZeroRef.
 */
#include "ui/resources/AbstractRes.h"

#include <algorithm>

namespace Norvane {

// Returns 0 when nothing was kept; ids start at 1, so UnRegisteResListener can ignore 0.
int AbstractRes::RegisteResListener(ResListener listener) {
    if (!listener) return 0;
    if (mResState == ResState::Ready) {
        listener(true, this);
        return 0;
    }
    const int id = nextListenerId_++;
    mResListener.push_back({id, std::move(listener)});
    return id;
}

void AbstractRes::UnRegisteResListener(int id) {
    if (id == 0) return;
    mResListener.erase(std::remove_if(mResListener.begin(), mResListener.end(),
                                      [id](const Listener& l) { return l.id == id; }),
                       mResListener.end());
}

void AbstractRes::CallListeners(bool success) {
    // Moved out first, so a listener may register another during the calls without disturbing this
    // loop; the new one waits for the next outcome.
    std::vector<Listener> listeners = std::move(mResListener);
    mResListener.clear();
    for (const Listener& l : listeners)
        if (l.fn) l.fn(success, this);
}

void AbstractRes::SetState(ResState state) {
    mResState = state;
    if (state == ResState::Ready) CallListeners(true);
}

void AbstractRes::NotifyFailure() { CallListeners(false); }

bool AbstractRes::ReleaseRes() {
    if (mResState == ResState::Loading) return false;
    if (mResState != ResState::Ready) return true;
    OnReleaseRes();
    mResState = ResState::Waiting;
    mResListener.clear();
    return true;
}

void AbstractRes::OnReleaseRes() {
    // A template is only dropped: the engine's cache lets go of what nothing holds.
    mAsset.reset();
    assetType_ = std::type_index(typeid(void));
}

void AbstractRes::OnZeroRef() {
    if (mResState == ResState::Ready) ReleaseRes();
}

// The id counter is not reset, so an id from before recycling can't match a later listener.
void AbstractRes::OnRecycled() {
    mAssetName.clear();
    mOwnerBundleName.clear();
    mResListener.clear();
    mAsset.reset();
    assetType_ = std::type_index(typeid(void));
    mResState = ResState::Waiting;
    ResetRefCount();
}

}  // namespace Norvane
