#pragma once
// The open data of the share chooser: the Share row, a Doc tip shown when above 0, the picture
// to share (none: a random picture of the row) and what runs once a target is picked and the
// picture handed to the platform (before the platform answers).
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class SharePanelData : public UIPanelData {
public:
    int shareId = 0;
    int tipId = -1;
    std::shared_ptr<Engine::Texture2D> texture;
    std::function<void()> successCallback;
};

}  // namespace Norvane
