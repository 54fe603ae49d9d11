#pragma once
// The open data of the deep diving section page: it has no fields of its own.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DeepDivingSectionPanelData : public UIPanelData {};

}  // namespace Norvane
