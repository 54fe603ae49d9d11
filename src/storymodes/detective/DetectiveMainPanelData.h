#pragma once
// The open data of the case board: the case's theme row.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

struct DetectiveTheme;

class DetectiveMainPanelData : public UIPanelData {
public:
    const DetectiveTheme* data = nullptr;
};

}  // namespace Norvane
