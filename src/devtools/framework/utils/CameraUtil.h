#pragma once
// Captures what a camera sees: renders it once into a screen-sized render texture and copies a
// rectangle of the picture (pixels, origin bottom left, size truncated to whole pixels) into a
// new 24-bit RGB texture without mip maps. Nothing is drawn on this platform, so the picture is
// blank (opaque black) but of the asked size. The camera's own target texture is given back
// afterwards. Built in developer builds only.
#include "engine/Math.h"

#include <memory>

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Norvane {

class CameraUtil {
public:
    // Null (logged) without a camera; an empty texture (logged) for a size that cannot be made.
    static std::shared_ptr<Engine::Texture2D> CaptureCamera(Engine::Camera* camera, Engine::Rect rect);
};

}  // namespace Norvane
