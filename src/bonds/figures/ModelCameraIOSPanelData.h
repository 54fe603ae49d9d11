#pragma once
// The open data of the plane-detection figure camera: the figure's catalogue row and its
// record's state (the tens digit decides whether the placed figure moves).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

struct GarageKit;

class ModelCameraIOSPanelData : public UIPanelData {
public:
    int state = 0;
    const GarageKit* data = nullptr;
};

}  // namespace Norvane
