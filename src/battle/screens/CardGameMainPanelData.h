#pragma once
// The open record of the card battle's main screen (no fields).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameMainPanelData : public UIPanelData {};

}  // namespace Norvane
