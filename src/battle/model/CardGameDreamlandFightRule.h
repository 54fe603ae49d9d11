#pragma once
// The rule of the Dreamland (4) battles: the capture rule.
#include "battle/model/CardGameCaptureRule.h"

namespace Norvane {

class CardGameDreamlandFightRule final : public CardGameCaptureRule {};

}  // namespace Norvane
