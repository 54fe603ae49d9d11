#pragma once
// Open data of the family tree: the character whose tree is shown.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class AncestorPanelData : public UIPanelData {
public:
    int chrId = 1;
};

}  // namespace Norvane
