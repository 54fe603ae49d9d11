#pragma once
// Opens the picture-sharing chooser (SharePanel, Level3, no blur) with a share id and the picture;
// `success` runs once a share went out. Provided by the bonds (sharing).
#include "core/ports/Ports.h"

#include <functional>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvane {

struct OpenPictureShare {
    static constexpr PortInfo port{"OpenPictureShare", "bonds", PortNeed::Required, {}};
    int shareId = 0;
    std::shared_ptr<Engine::Texture2D> texture;
    std::function<void()> success;
};

}  // namespace Norvane
