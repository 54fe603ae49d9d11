#pragma once
// The rule of the Cognize (2) battles: the value rule.
#include "battle/model/CardGameValueRule.h"

namespace Norvane {

class CardGameGoldFightRule final : public CardGameValueRule {};

}  // namespace Norvane
