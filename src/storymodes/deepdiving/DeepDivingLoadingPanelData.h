#pragma once
// The open data of the deep diving loading screen: the character and the section (1 now,
// 2 ancient, 3 people) whose chapter page it leads to.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DeepDivingLoadingPanelData : public UIPanelData {
public:
    int charEnum = 0;
    int type = 0;
};

}  // namespace Norvane
