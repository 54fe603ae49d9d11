#pragma once
// The confirmation after an alarm is saved takes nothing.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class ClockTipsPanelData : public UIPanelData {};

}  // namespace Norvane
