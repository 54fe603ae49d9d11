#pragma once
// A fixed-size capture camera: on creation the camera on its object renders into a new 750 x 1334
// render texture with a 32-bit depth buffer, a 750 x 1334 ARGB32 picture is made beside it, and
// path is the process's current folder + "/Pic". Nothing reads the picture or writes the path.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Norvane {

class CropPicture : public Engine::Component {
public:
    static constexpr const char* TypeName = "CropPicture";

    Engine::Ref<Engine::Camera> cropCamera;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::shared_ptr<Engine::Texture2D> texture2D;
    int textureWidth = 750;
    int textureHeight = 1334;
    std::string path;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
