#include "engine/platform/WebCamTexture.h"

#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct CameraSettings {
    std::vector<WebCamDevice> devices;
    bool authorized = false;
};

CameraSettings& Settings() {
    static CameraSettings settings;
    return settings;
}

}  // namespace

const std::vector<WebCamDevice>& WebCam::devices() { return Settings().devices; }
void WebCam::SetDevices(std::vector<WebCamDevice> devices) { Settings().devices = std::move(devices); }
bool WebCam::authorized() { return Settings().authorized; }
void WebCam::SetAuthorized(bool granted) { Settings().authorized = granted; }
void WebCam::Reset() { Settings() = CameraSettings{}; }

namespace {
[[maybe_unused]] const bool kWebCamReset = StaticState::Register(&WebCam::Reset);
}  // namespace

void WebCam::RequestUserAuthorization(std::function<void(bool granted)> answer) {
    if (!answer) return;
    if (!Runtime::Current()) {
        answer(authorized());
        return;
    }
    Delay(0, [answer = std::move(answer)] { answer(authorized()); });
}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : deviceName_(std::move(deviceName)), requestedWidth_(requestedWidth), requestedHeight_(requestedHeight) {}

void WebCamTexture::Play() {
    const auto& list = WebCam::devices();
    const bool known =
        std::any_of(list.begin(), list.end(), [this](const WebCamDevice& d) { return d.name == deviceName_; });
    if (!known) {
        Log::Warn("WebCamTexture: no camera '{}'", deviceName_);
        return;
    }
    if (!AcceptSize(requestedWidth_, requestedHeight_)) return;
    frame_.Reinitialize(width_, height_, TextureFormat::RGBA32, false);
    frame_.SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width_) * height_, color));
    playing_ = true;
}

void WebCamTexture::Stop() {
    playing_ = false;
    frame_.Reinitialize(0, 0);
}

}  // namespace Engine
