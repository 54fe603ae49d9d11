#pragma once
// Hands a picture to the platform's share calls: the picture is copied into a readable RGBA
// picture, encoded as PNG and written (atomically) to "<data folder>/shareImage.png", which
// every share overwrites; then the bridge call of the target gets that path. The bridge's
// answers come back through ShareSuccess / ShareFailure, which post OnShareSuccess (2060) and
// OnShareFailure (2061); nothing waits for them (the chooser tells its caller once the picture is
// handed over). Main thread only.
#include "core/util/Singleton.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class ShareManager : public Singleton<ShareManager> {
    NORVANE_SINGLETON(ShareManager);

public:
    static constexpr const char* kShareFile = "shareImage.png";

    // Each: true when the picture was written and handed to the bridge; false (nothing written,
    // nothing called) for no picture or a failed write.
    bool ShareToWechatSession(const std::shared_ptr<Engine::Texture2D>& picture);
    bool ShareToWechatTimeLine(const std::shared_ptr<Engine::Texture2D>& picture);
    bool ShareToQQ(const std::shared_ptr<Engine::Texture2D>& picture);
    bool ShareToQzone(const std::shared_ptr<Engine::Texture2D>& picture);
    bool ShareToWeibo(const std::shared_ptr<Engine::Texture2D>& picture);

    // A readable 32-bit RGBA copy (with mip maps) of the source's size and pixels.
    static std::shared_ptr<Engine::Texture2D> DeCompress(const Engine::Texture2D& source);
    // The share file's full path.
    static std::string SharePath();

    void ShareSuccess();
    void ShareFailure();

private:
    ShareManager() = default;
    using BridgeCall = void (*)(const std::string& path);
    bool Hand(const std::shared_ptr<Engine::Texture2D>& picture, BridgeCall call);
};

}  // namespace Norvane
