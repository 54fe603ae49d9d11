#pragma once
// The open data of the deduction screen: the case chapter.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

struct DetectiveTheme;

class DetectiveDeductionPanelData : public UIPanelData {
public:
    const DetectiveTheme* data = nullptr;
};

}  // namespace Norvane
