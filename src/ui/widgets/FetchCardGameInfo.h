#pragma once
// Fetches the card battle's whole state before its home opens. Provided by the battle feature;
// used by UGUIHelper::HandleEnterDeepHyponsis and the main screen's cleaning button.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

struct FetchCardGameInfo {
    static constexpr PortInfo port{"FetchCardGameInfo", "battle", PortNeed::Required, {}};
    std::function<void()> fetched;  // after a successful reply only
};

}  // namespace Norvane
