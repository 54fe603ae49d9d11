#pragma once
// The open data of the character camera: the character photographed.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CharactorCameraPanelData : public UIPanelData {
public:
    int charEnum = 1;
};

}  // namespace Norvane
