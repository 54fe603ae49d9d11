#pragma once
// The open data of the photo confirmation: the picture just taken, its file when it is one, and
// the character photographed.
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class PhotoConfirmPanelData : public UIPanelData {
public:
    std::shared_ptr<Engine::Texture2D> texture;
    std::string path;
    int charIdx = 0;
};

}  // namespace Norvane
