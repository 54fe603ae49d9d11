#pragma once
// The open data of the picture viewer: the sprite to show large.
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Norvane {

class DeepDivingImagePanelData : public UIPanelData {
public:
    std::string source;
};

}  // namespace Norvane
