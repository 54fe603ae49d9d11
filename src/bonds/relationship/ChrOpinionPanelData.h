#pragma once
// The open data of the opinion history: the character and the opinions it has voiced, oldest
// first (the last one is the current opinion).
#include "ui/panels/UIPanelData.h"

#include <string>
#include <vector>

namespace Norvane {

class ChrOpinionPanelData : public UIPanelData {
public:
    int chrId = 1;
    std::vector<std::string> history;
};

}  // namespace Norvane
