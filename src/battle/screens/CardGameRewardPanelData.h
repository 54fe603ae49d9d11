#pragma once
// The open record of the task-reward screen (no fields).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameRewardPanelData : public UIPanelData {};

}  // namespace Norvane
