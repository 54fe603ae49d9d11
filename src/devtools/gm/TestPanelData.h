#pragma once
// The open record of the guide action test screen: none of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class TestPanelData : public UIPanelData {};

}  // namespace Norvane
