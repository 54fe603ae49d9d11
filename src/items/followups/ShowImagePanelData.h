#pragma once
// Open data of the full-screen picture (a later feature's panel, opened through its entry, ItemFollowUps.h).
#include "engine/Math.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Norvane {

class ShowImagePanelData : public UIPanelData {
public:
    std::string spritename;  // texture name
    bool clickClose = false;
    bool autoClose = false;
    bool blackBG = false;
    float entertime = 0;  // seconds
    float staytime = 0;
    float leavetime = 0;
    Engine::Color color{1, 1, 1, 1};
};

}  // namespace Norvane
