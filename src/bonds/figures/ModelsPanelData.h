#pragma once
// The open data of the figure shelf: the map place it was entered from (0 without data).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class ModelsPanelData : public UIPanelData {
public:
    int mapSceneId = 0;
};

}  // namespace Norvane
