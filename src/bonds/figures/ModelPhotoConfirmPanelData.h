#pragma once
// The open data of the figure photo confirmation: the picture (the figure cameras pass only it),
// its file when it is one, and the character (0 for a figure).
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class ModelPhotoConfirmPanelData : public UIPanelData {
public:
    std::shared_ptr<Engine::Texture2D> texture;
    std::string path;
    int charIdx = 0;
};

}  // namespace Norvane
