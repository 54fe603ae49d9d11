/*
 * Start finds the parent rectangle and the image, then OpenCamera runs a coroutine that waits
 * frame by frame for the permission answer before it picks the device, sets the mirroring and
 * plays a new texture. SwitchCamera only moves deviceId and takes the same path, so permission is
 * requested at each opening. Coroutine and callback meet in authorisation_.
 */
#include "bonds/photo/WebCamBackground.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/platform/WebCamTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Norvane {

void WebCamBackground::Start() {
    Engine::GameObject* parent = gameObject()->parent();
    parentRect = parent ? dynamic_cast<Engine::RectTransform*>(parent->transform()) : nullptr;
    rawImage = gameObject()->GetComponent<Engine::RawImage>();
    if (auto* own = dynamic_cast<Engine::RectTransform*>(transform()); own && parentRect.Get()) {
        const Engine::Vector2 size = parentRect->size();
        // A parent of 1080 by 1920 gives a sizeDelta of 1920 by 1080.
        own->SetSizeDelta({size.y, size.x});
    }
    deviceId = 0;
    OpenCamera();
}

void WebCamBackground::OpenCamera() { StartCoroutine(OpenCameraRoutine()); }

Engine::Routine WebCamBackground::OpenCameraRoutine() {
    // Numbers the request, so that a late answer to request 1 is ignored once request 2 was made.
    const int asked = ++authorisationAsked_;
    authorisation_ = -1;
    // The answer can arrive after this component is gone; the callback therefore checks a Ref
    // instead of using `this`.
    Engine::Ref<WebCamBackground> self(this);
    Engine::WebCam::RequestUserAuthorization([self, asked](bool granted) {
        WebCamBackground* feed = self.Get();
        if (feed && feed->authorisationAsked_ == asked) feed->authorisation_ = granted ? 1 : 0;
    });
    while (authorisation_ < 0) co_await Engine::NextFrame();
    if (authorisation_ != 1) co_return;
    const auto& devices = Engine::WebCam::devices();
    // Also ends the routine when there is no camera at all, as index 0 is then already past the
    // end.
    if (deviceId < 0 || deviceId >= static_cast<int>(devices.size())) co_return;
    const Engine::WebCamDevice device = devices[static_cast<std::size_t>(deviceId)];
    transform()->SetLocalScale(device.isFrontFacing ? Engine::Vector3(1, -1, 1) : Engine::Vector3(-1, -1, 1));
    if (texture) texture->Stop();
    texture = std::make_shared<Engine::WebCamTexture>(device.name, Engine::Screen::width(), Engine::Screen::height());
    if (Engine::RawImage* image = rawImage.Get()) image->SetTexture(device.name);
    texture->Play();
}

void WebCamBackground::SwitchCamera() {
    const int count = static_cast<int>(Engine::WebCam::devices().size());
    if (count < 2) return;
    // Wraps around: with two cameras the index goes 0, 1, 0.
    deviceId = (deviceId + 1) % count;
    OpenCamera();
}

void WebCamBackground::OnDestroy() {
    if (texture) texture->Stop();
}

}  // namespace Norvane
