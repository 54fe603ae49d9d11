#pragma once
// The open record of the DIY donut shop: none of its own (the shop reads the shop record of the
// grab-bag service).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DIYHousePanelData : public UIPanelData {};

}  // namespace Norvane
