#pragma once
// The opponent of the Memory (3) battles: it keeps one card in the centre cell.
#include "battle/model/CenterCardGameAI.h"

namespace Norvane {

class ExpCardGameAI final : public CenterCardGameAI {
public:
    using CenterCardGameAI::CenterCardGameAI;
};

}  // namespace Norvane
