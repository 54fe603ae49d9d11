#include "bonds/effects/CropPicture.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <system_error>

namespace Norvane {

void CropPicture::Awake() {
    cropCamera = gameObject()->GetComponent<Engine::Camera>();
    // The sizes stay 750 x 1334 whatever the fields say, as the capture frame of the layout.
    renderTexture = std::make_shared<Engine::RenderTexture>(750, 1334, 32, Engine::RenderTextureFormat::ARGB32);
    texture2D = std::make_shared<Engine::Texture2D>(750, 1334, Engine::TextureFormat::ARGB32, false);
    if (Engine::Camera* camera = cropCamera.Get()) camera->SetTargetTexture(renderTexture);
    std::error_code ec;
    path = std::filesystem::current_path(ec).string() + "/Pic";
}

}  // namespace Norvane
