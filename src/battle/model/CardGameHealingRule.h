#pragma once
// The rule of the HealingSpace (1) battles: the capture rule.
#include "battle/model/CardGameCaptureRule.h"

namespace Norvane {

class CardGameHealingRule final : public CardGameCaptureRule {};

}  // namespace Norvane
