#pragma once
// The open data of the single figure picture screen.
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class ModelPhotoPanelData : public UIPanelData {
public:
    std::shared_ptr<Engine::Texture2D> texture;
};

}  // namespace Norvane
