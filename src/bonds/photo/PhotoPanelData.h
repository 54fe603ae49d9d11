#pragma once
// The open data of the album's photo viewer: the picture, the date shown under it, its file and
// the character.
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class PhotoPanelData : public UIPanelData {
public:
    std::shared_ptr<Engine::Texture2D> texture;
    std::string date;
    std::string path;
    int charIdx = 0;
};

}  // namespace Norvane
