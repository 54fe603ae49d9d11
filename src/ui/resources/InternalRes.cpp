/*
 * Loads a template or a text from the built-in resources under a resource name, using pooled
 * objects. A load goes from Waiting through Loading to Ready, or back to Waiting when nothing is
 * found.
 */
#include "ui/resources/InternalRes.h"

#include "core/util/SafeObjectPool.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace Norvane {

std::shared_ptr<InternalRes> InternalRes::Allocate(const std::string& name) {
    std::shared_ptr<InternalRes> res = SafeObjectPool<InternalRes>::Instance().Allocate();
    res->SetName(name);
    return res;
}

std::string InternalRes::ResPath() const {
    if (mAssetName.compare(0, kPrefix.size(), kPrefix) == 0) return mAssetName.substr(kPrefix.size());
    return mAssetName;
}

// Returns false unless the state is Waiting, so also for a resource that is already Ready. A
// template hides a text at the same path.
bool InternalRes::LoadSync() {
    if (mResState != ResState::Waiting || mAssetName.empty()) return false;
    SetState(ResState::Loading);
    const std::string path = ResPath();
    if (auto tpl = Engine::Resources::LoadTemplate(path)) {
        SetAsset<Engine::Template>(std::move(tpl));
    } else if (auto text = Engine::Resources::LoadText(path)) {
        SetAsset<std::string>(std::make_shared<const std::string>(std::move(*text)));
    } else {
        Engine::Log::Error("Failed to Load Asset From Resources:{0}", path);
        // Back to Waiting before the listeners are told, so a later call can try again.
        mResState = ResState::Waiting;
        NotifyFailure();
        return false;
    }
    SetState(ResState::Ready);
    return true;
}

void InternalRes::Recycle2Cache() {
    // This reference keeps the object alive during the hand-over to the pool.
    std::shared_ptr<InternalRes> self = std::static_pointer_cast<InternalRes>(shared_from_this());
    SafeObjectPool<InternalRes>::Instance().Recycle(self);
}

}  // namespace Norvane
