#pragma once
// The rule of the Memory (3) battles: the value rule.
#include "battle/model/CardGameValueRule.h"

namespace Norvane {

class CardGameExpFightRule final : public CardGameValueRule {};

}  // namespace Norvane
