#pragma once
// The chat screens' pictures by atlas name: the image shows the atlas sprite of that name, or no
// picture when no atlas has it.
#include <string_view>

namespace Engine {
class Image;
}

namespace Norvane {

class ChatSprites {
public:
    static void Set(Engine::Image* image, std::string_view atlasName);
};

}  // namespace Norvane
