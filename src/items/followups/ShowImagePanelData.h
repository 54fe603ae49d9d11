#pragma once
// Open data of the full-screen picture (a later feature's panel, opened by name).
#include "engine/Math.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Norvane {

class ShowImagePanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "ShowImagePanel";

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
