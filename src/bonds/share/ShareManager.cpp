/*
 * Turns a picture into a PNG file and passes the file's path to one platform call. The five share
 * methods differ only in the AndroidMgr function they give to Hand, which does the copying,
 * encoding and writing for all of them. The platform's answers take a separate way, through
 * ShareSuccess and ShareFailure into the event system.
 */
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

// The source may lack readable pixels; then SetPixels32 is skipped and the copy has just the size
// of the source.
std::shared_ptr<Engine::Texture2D> ShareManager::DeCompress(const Engine::Texture2D& source) {
    auto copy = std::make_shared<Engine::Texture2D>(source.width(), source.height(), Engine::TextureFormat::RGBA32, true);
    if (source.hasPixels()) copy->SetPixels32(source.GetPixels32());
    copy->Apply();
    return copy;
}

// Each step returns false before the next one starts, so the bridge is called only when the whole
// file is in place. True means handed over, not that the platform has shared it.
bool ShareManager::Hand(const std::shared_ptr<Engine::Texture2D>& picture, BridgeCall call) {
    if (!picture) return false;
    const auto png = DeCompress(*picture)->EncodeToPNG();
    if (png.empty()) {
        Engine::Log::Warn("ShareManager: the picture has no pixels to share");
        return false;
    }
    const std::string path = SharePath();
    std::string why;
    // The size is passed along because PNG data contains zero bytes and would be cut short as a C
    // string.
    if (!Engine::AtomicFile::WriteWhole(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                        &why)) {
        Engine::Log::Error("ShareManager: cannot write the share picture: {}", why);
        return false;
    }
    call(path);
    return true;
}

bool ShareManager::ShareToWechatSession(const std::shared_ptr<Engine::Texture2D>& picture) {
    return Hand(picture, &AndroidMgr::ShareToWechatSession);
}
bool ShareManager::ShareToWechatTimeLine(const std::shared_ptr<Engine::Texture2D>& picture) {
    return Hand(picture, &AndroidMgr::ShareToWechatTimeLine);
}
bool ShareManager::ShareToQQ(const std::shared_ptr<Engine::Texture2D>& picture) {
    return Hand(picture, &AndroidMgr::ShareToQQ);
}
bool ShareManager::ShareToQzone(const std::shared_ptr<Engine::Texture2D>& picture) {
    return Hand(picture, &AndroidMgr::ShareToQzone);
}
bool ShareManager::ShareToWeibo(const std::shared_ptr<Engine::Texture2D>& picture) {
    return Hand(picture, &AndroidMgr::ShareToWeibo);
}

void ShareManager::ShareSuccess() { QEventSystem::SendEvent(GameSystemEvents::OnShareSuccess, EventArgs{}); }

void ShareManager::ShareFailure() {
    QEventSystem::SendEvent(GameSystemEvents::OnShareFailure, EventArgs{});
}

}  // namespace Norvane
