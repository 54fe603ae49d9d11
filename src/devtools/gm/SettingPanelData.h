#pragma once
// The open record of the GM test screen: none of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class SettingPanelData : public UIPanelData {};

}  // namespace Norvane
