#pragma once
// A blurred picture of the screen behind a backdrop: the screen is read at the end of a frame
// (with the backdrop, the effect layer and, when asked, the backdrop's siblings hidden), halved and
// put on the backdrop's picture.
#include <memory>

namespace Engine {
class Button;
class Graphic;
class Image;
class RawImage;
class Texture2D;
}  // namespace Engine

namespace Norvane {

class UIBlur {
public:
    static void GenerateBlurBackground(Engine::Button* button, bool hideOther);
    static void GenerateBlurBackground(Engine::Image* image, bool hideOther);
    static void GenerateBlurBackground(Engine::RawImage* image, bool hideOther);
    // A bilinear copy of the texture at the target size.
    static std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                           int targetHeight);
    // The shared texture every capture reads the screen into (null before the first capture).
    static std::shared_ptr<Engine::Texture2D> captureTexture();

private:
    static void StartBlur(Engine::Graphic* graphic, bool hideOther);
};

}  // namespace Norvane
