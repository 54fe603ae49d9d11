/*
 * Loads a picture file in one blocking step and publishes the result through the state and
 * listeners of the base class. An object comes from the pool, gets its name, loads, and later goes
 * back to the pool.
 */
#include "ui/resources/LocalImageRes.h"

#include "core/util/SafeObjectPool.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"

#include <filesystem>

namespace Norvane {

std::shared_ptr<LocalImageRes> LocalImageRes::Allocate(const std::string& name) {
    std::shared_ptr<LocalImageRes> res = SafeObjectPool<LocalImageRes>::Instance().Allocate();
    res->SetName(name);
    return res;
}

std::string LocalImageRes::FilePath() const {
    std::string path = mAssetName.compare(0, kPrefix.size(), kPrefix) == 0 ? mAssetName.substr(kPrefix.size()) : mAssetName;
    constexpr std::string_view kFileScheme = "file://";
    if (path.compare(0, kFileScheme.size(), kFileScheme) == 0) path.erase(0, kFileScheme.size());
    return path;
}

bool LocalImageRes::LoadSync() {
    // A ready resource answers true without reading the file again; one that is loading answers
    // false.
    if (mResState != ResState::Waiting || mAssetName.empty()) return mResState == ResState::Ready;
    SetState(ResState::Loading);
    const std::string path = FilePath();
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    std::string why;
    if (!texture->LoadImageFile(path, &why)) {
        Engine::Log::Error("LocalImageRes: {} could not be loaded: {}", path, why);
        // Back to Waiting before the listeners are told, so that a later call can try the file
        // again.
        mResState = ResState::Waiting;
        NotifyFailure();
        return false;
    }
    texture->SetName(std::filesystem::path(path).stem().string());
    SetAsset<Engine::Texture2D>(std::move(texture));
    SetState(ResState::Ready);
    return true;
}

void LocalImageRes::Recycle2Cache() {
    std::shared_ptr<LocalImageRes> self = std::static_pointer_cast<LocalImageRes>(shared_from_this());
    SafeObjectPool<LocalImageRes>::Instance().Recycle(self);
}

}  // namespace Norvane
