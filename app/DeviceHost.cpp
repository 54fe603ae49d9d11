/*
 * Answers a game's native calls on a machine without a phone. Configure loads the answers onto a
 * host it does not own, so TestPayments can put the same ones on its own host. Install creates a
 * host, configures it, gives up ownership and then attaches the native callbacks. Results travel
 * back as posted messages, not as return values.
 */
#include "app/DeviceHost.h"

#include "core/platform/NativeCallbacks.h"
#include "engine/Log.h"
#include "engine/platform/AnsweringNativeHost.h"
#include "engine/platform/WebCamTexture.h"

#include <filesystem>
#include <memory>

namespace Norvane::App {
namespace fs = std::filesystem;

void DeviceHost::Configure(Engine::AnsweringNativeHost& host, const std::string& dataFolder) {
    // The handlers run long after this call, so they capture this pointer by value; they belong to
    // the same host they point to.
    Engine::AnsweringNativeHost* h = &host;
    h->SetAnswer("HasCameraPermission", "true");
    const fs::path gallery = fs::path(dataFolder) / kGalleryFolder;
    h->SetHandler("SavePhoto", [h, gallery](const std::vector<Engine::NativeArg>& args) {
        const Engine::NativeCall call{"SavePhoto", args};
        const fs::path source(call.Text(0));
        std::error_code ec;
        bool saved = fs::is_regular_file(source, ec) && source.has_filename();
        if (saved) {
            // create_directories returns false for a folder that already exists, so success is
            // read from ec; a second save of p.png gets past this and overwrites the first copy.
            fs::create_directories(gallery, ec);
            saved = !ec && fs::copy_file(source, gallery / source.filename(), fs::copy_options::overwrite_existing, ec);
        }
        if (!saved) Engine::Log::Warn("DeviceHost: the gallery could not keep '{}'", source.string());
        // Argument 2 names the callback; when it is empty, the result is only logged on failure.
        if (!call.Text(2).empty()) h->Post(call.Text(2), saved ? "true" : "false");
        return std::string();
    });
    for (const char* method : {"ShareToWechatSession", "ShareToWechatTimeLine", "ShareToQQ", "ShareToQzone", "ShareToWeibo"}) {
        h->SetHandler(method, [h, method](const std::vector<Engine::NativeArg>& args) {
            Engine::Log::Info("DeviceHost: {} '{}': no messaging app on this machine", method,
                              Engine::NativeCall{method, args}.Text(0));
            h->Post("ShareFailure", "no messaging app");
            return std::string();
        });
    }
    Engine::WebCam::SetDevices({{"back", false}});
    Engine::WebCam::SetAuthorized(true);
}

void DeviceHost::Install(const std::string& dataFolder) {
    auto host = std::make_unique<Engine::AnsweringNativeHost>();
    Configure(*host, dataFolder);
    Engine::NativeHost::Install(std::move(host));
    Norvane::NativeCallbacks::Attach();
}

void DeviceHost::Uninstall() {
    Engine::NativeHost::Install(nullptr);
    Engine::WebCam::Reset();
}

}  // namespace Norvane::App
