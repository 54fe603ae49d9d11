#pragma once
// The open record of the GM switches screen: none of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class GMPanelData : public UIPanelData {};

}  // namespace Norvane
