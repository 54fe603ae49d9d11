#include "bonds/share/ShareManager.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/platform/AndroidMgr.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"

#include <filesystem>

namespace Norvane {

std::string ShareManager::SharePath() {
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / kShareFile).string();
}

std::shared_ptr<Engine::Texture2D> ShareManager::DeCompress(const Engine::Texture2D& source) {
    auto copy = std::make_shared<Engine::Texture2D>(source.width(), source.height(), Engine::TextureFormat::RGBA32, true);
    if (source.hasPixels()) copy->SetPixels32(source.GetPixels32());
    copy->Apply();
    return copy;
}

bool ShareManager::Hand(const std::shared_ptr<Engine::Texture2D>& picture, BridgeCall call, Shared shared) {
    waiting_ = nullptr;  // an earlier share's answer no longer counts for its caller
    if (!picture) return false;
    const auto png = DeCompress(*picture)->EncodeToPNG();
    if (png.empty()) {
        Engine::Log::Warn("ShareManager: the picture has no pixels to share");
        return false;
    }
    const std::string path = SharePath();
    std::string why;
    if (!Engine::AtomicFile::WriteWhole(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                        &why)) {
        Engine::Log::Error("ShareManager: cannot write the share picture: {}", why);
        return false;
    }
    // Set before the call: a bridge may answer within it.
    waiting_ = std::move(shared);
    call(path);
    return true;
}

bool ShareManager::ShareToWechatSession(const std::shared_ptr<Engine::Texture2D>& picture, Shared shared) {
    return Hand(picture, &AndroidMgr::ShareToWechatSession, std::move(shared));
}
bool ShareManager::ShareToWechatTimeLine(const std::shared_ptr<Engine::Texture2D>& picture, Shared shared) {
    return Hand(picture, &AndroidMgr::ShareToWechatTimeLine, std::move(shared));
}
bool ShareManager::ShareToQQ(const std::shared_ptr<Engine::Texture2D>& picture, Shared shared) {
    return Hand(picture, &AndroidMgr::ShareToQQ, std::move(shared));
}
bool ShareManager::ShareToQzone(const std::shared_ptr<Engine::Texture2D>& picture, Shared shared) {
    return Hand(picture, &AndroidMgr::ShareToQzone, std::move(shared));
}
bool ShareManager::ShareToWeibo(const std::shared_ptr<Engine::Texture2D>& picture, Shared shared) {
    return Hand(picture, &AndroidMgr::ShareToWeibo, std::move(shared));
}

void ShareManager::ShareSuccess() {
    Shared shared = std::move(waiting_);
    waiting_ = nullptr;
    QEventSystem::SendEvent(GameSystemEvents::OnShareSuccess, EventArgs{});
    if (shared) shared();
}

void ShareManager::ShareFailure() {
    waiting_ = nullptr;
    QEventSystem::SendEvent(GameSystemEvents::OnShareFailure, EventArgs{});
}

}  // namespace Norvane
