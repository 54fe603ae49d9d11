#pragma once
// The open data of the figure viewer: the figure's catalogue row, its record's state and rarity.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

struct GarageKit;

class ModelDetailPanelData : public UIPanelData {
public:
    const GarageKit* data = nullptr;
    int state = 0;
    int rare = 0;
};

}  // namespace Norvane
