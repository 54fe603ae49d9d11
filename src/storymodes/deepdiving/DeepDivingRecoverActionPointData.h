#pragma once
// The open data of the action-point refill pop-up: it has no fields of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DeepDivingRecoverActionPointData : public UIPanelData {};

}  // namespace Norvane
