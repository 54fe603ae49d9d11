#pragma once
// Opens the match test's section page (Level1). Provided by the festivals feature; used by the
// event list.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenMatchTest {
    static constexpr PortInfo port{"OpenMatchTest", "festivals", PortNeed::Required, {}};
};

}  // namespace Norvane
