#pragma once
// The opponent of the Cognize (2) battles: it keeps one card in the centre cell.
#include "battle/model/CenterCardGameAI.h"

namespace Norvane {

class GoldCardGameAI final : public CenterCardGameAI {
public:
    using CenterCardGameAI::CenterCardGameAI;
};

}  // namespace Norvane
