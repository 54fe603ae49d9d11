#pragma once
// Opens the card battle's home (Level1) after its state is fetched. Provided by the battle
// feature; used by UGUIHelper::HandleEnterDeepHyponsis.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenCardGameMain {
    static constexpr PortInfo port{"OpenCardGameMain", "battle", PortNeed::Required, {}};
};

}  // namespace Norvane
