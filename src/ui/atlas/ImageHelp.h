#pragma once
// The two fixed tints of pictures.
namespace Engine {
class Image;
}

namespace Norvane {

class ImageHelp {
public:
    // White (nothing for a null image).
    static void SetGray(Engine::Image* image);
    // Black (nothing for a null image).
    static void SetNormal(Engine::Image* image);
};

}  // namespace Norvane
