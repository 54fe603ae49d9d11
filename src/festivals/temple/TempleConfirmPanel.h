#pragma once
// The temple fair's confirmation pop-up: the event confirmation frame under its own name and
// template. Nothing in the fair opens it yet.
#include "festivals/common/ActivityConfirmPanel.h"

namespace Norvane {

class TempleConfirmPanelData : public ActivityConfirmPanelData {};

class TempleConfirmPanel : public ActivityConfirmPanel {};

}  // namespace Norvane
