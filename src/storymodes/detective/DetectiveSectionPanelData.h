#pragma once
// The open data of the case list (no fields).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DetectiveSectionPanelData : public UIPanelData {};

}  // namespace Norvane
