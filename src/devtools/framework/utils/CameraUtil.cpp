#include "devtools/framework/utils/CameraUtil.h"

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Norvane {
namespace {

// Truncated toward zero; -1 (which the texture refuses) for what is no size at all.
int WholePixels(float v) { return v >= 0.0f && v < 1.0e9f ? static_cast<int>(v) : -1; }

}  // namespace

std::shared_ptr<Engine::Texture2D> CameraUtil::CaptureCamera(Engine::Camera* camera, Engine::Rect rect) {
    if (!camera) {
        Engine::Log::Error("CameraUtil: no camera to capture");
        return nullptr;
    }
    auto target = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 0);
    target->Create();
    const std::shared_ptr<Engine::RenderTexture> own = camera->targetTexture();
    camera->SetTargetTexture(target);
    // Rendering draws nothing here: the target holds a blank picture.
    auto texture = std::make_shared<Engine::Texture2D>(WholePixels(rect.width), WholePixels(rect.height),
                                                       Engine::TextureFormat::RGB24, false);
    texture->ReadPixels(rect, 0, 0);
    texture->Apply();
    camera->SetTargetTexture(own);
    target->Release();
    return texture;
}

}  // namespace Norvane
